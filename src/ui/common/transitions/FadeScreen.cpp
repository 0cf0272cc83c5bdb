/*
 * Turns the controller's four events into fades or immediate switches, leaving the drawing to
 * subclasses. _isShown holds the state last asked for, not the one reached, so a repeated fade to
 * the same state leaves a running one alone.
 */
#include "ui/common/transitions/FadeScreen.h"

#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {

void FadeScreen::Describe(Fields& fields) {
    VQ_REQUIRED(fields, teleportEffectController);
    VQ_FIELDS(fields, fadeTimeAlpha);
}

void FadeScreen::Created() {
    Listen(teleportEffectController->OnShowFadeScreen, [this] { Fade(true); });
    Listen(teleportEffectController->OnHideFadeScreen, [this] { Fade(false); });
    Listen(teleportEffectController->OnShowFaceScreenInstant, [this] { Switch(true); });
    Listen(teleportEffectController->OnHideFadeScreenInstant, [this] { Switch(false); });
}

void FadeScreen::Fade(bool show) {
    if (std::exchange(_isShown, show) == show) return;
    const float to = show ? 1 : 0;
    const float from = StartAlpha(to);
    SetAlpha(from);
    SetDrawn(true);

    // The earlier fade has to end first; otherwise both would set the opacity, and a fade-out's
    // completion could stop the drawing of a screen being shown again.
    _currentAnimationSequence.Kill();
    _currentAnimationSequence = AnimateValue(from, to, fadeTimeAlpha, [this](float alpha) {
                                    SetAlpha(alpha);
                                }).SetEase(show ? Ease::OutCubic : Ease::InCubic);
    if (!show) _currentAnimationSequence.OnComplete([this] { SetDrawn(false); });
}

void FadeScreen::Switch(bool show) {
    SetAlpha(show ? 1 : 0);
    SetDrawn(show);
    _isShown = show;
}

}  // namespace Velquor
