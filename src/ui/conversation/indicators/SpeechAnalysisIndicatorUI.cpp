/*
 * Takes an analysis from a spinner to its result. `Show` resets the button and brings up the
 * spinner, which `IndicateNoFeedback` or `IndicateFeedback` then swaps for an icon. Feedback also
 * highlights the button and fills a progress bar until a deadline, when the button shrinks away.
 * The container's fade, the button's transition, the countdown and the swing have a handle each,
 * so one can be replaced without stopping the others.
 */
#include "ui/conversation/indicators/SpeechAnalysisIndicatorUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/text/Icon.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "services/AnalyticsManager.h"
#include "services/HapticsManager.h"

namespace Velquor {
namespace {

constexpr float SHOW_DURATION = 0.4f;
constexpr float HIDE_DURATION = 0.2f;
constexpr float SCALE_DEFAULT = 0.8f;
constexpr float SCALE_HIGHLIGHTED = 1.05f;
constexpr float GROW_DURATION = 0.35f;
constexpr float EXPIRE_DURATION = 0.4f;
// Longer than `GROW_DURATION`, so the swing begins after the button has grown.
constexpr float SWING_DELAY = 0.4f;
constexpr float SWING_DURATION = 0.12f;
constexpr float SWING_ANGLE = 2.4f;
constexpr int SWING_COUNT = 2;

}  // namespace

VQ_REGISTER(SpeechAnalysisIndicatorUI);

void SpeechAnalysisIndicatorUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, canvasGroupContainer, canvasGroupFeedbackButton, containerButton, buttonProgressBar);
    VQ_REQUIRED(fields, buttonBackground, buttonText, buttonIcon, buttonLoadingSpinner, buttonLoadingCanvasGroup);
    VQ_REQUIRED(fields, buttonIconCanvasGroup, iconNoFeedback, iconFeedback);
    VQ_FIELDS(fields, buttonColorDefault, buttonColorHighlighted, buttonColorTextDefault, buttonColorTextHighlighted);
    VQ_FIELDS(fields, iconColorDefault, iconColorHighlighted);
}

void SpeechAnalysisIndicatorUI::Created() {
    canvasGroupContainer->SetAlpha(0);
    canvasGroupFeedbackButton->SetAlpha(0);
    canvasGroupFeedbackButton->SetTakesInput(false);
}

void SpeechAnalysisIndicatorUI::Show() {
    // The last turn's countdown would otherwise shrink this turn's button.
    _countdown.Kill();
    _transition.Kill();
    // Undoes the last turn, which may have left the button enlarged to 1.05 or shrunk to 0.
    containerButton->SetLocalScale(SCALE_DEFAULT);
    SetColors(false);
    buttonLoadingSpinner->SetColor(iconColorDefault);
    canvasGroupFeedbackButton->SetAlpha(1);
    canvasGroupFeedbackButton->SetTakesInput(true);
    buttonProgressBar->SetFill(0);
    buttonLoadingCanvasGroup->SetAlpha(1);
    buttonIconCanvasGroup->SetAlpha(0);

    _fade.Kill();
    canvasGroupContainer->SetAlpha(0);
    _fade = Animate(canvasGroupContainer, Prop::Alpha, 1, SHOW_DURATION).SetEase(Ease::InCubic);
}

void SpeechAnalysisIndicatorUI::Hide() {
    _countdown.Kill();
    // Input goes at once, though the fade takes another 0.2 seconds. The button's own alpha stays
    // as it is, since the container's fade covers it.
    canvasGroupFeedbackButton->SetTakesInput(false);
    _fade.Kill();
    _fade = Animate(canvasGroupContainer, Prop::Alpha, 0, HIDE_DURATION);
}

void SpeechAnalysisIndicatorUI::IndicateNoFeedback() {
    RevealIcon(iconNoFeedback, 0.1f, 0.15f);
}

void SpeechAnalysisIndicatorUI::IndicateFeedback(double animateButtonUntil) {
    // Has to come first, as it creates the sequence that the scaling below joins.
    RevealIcon(iconFeedback, 0.12f, 0.2f);
    SetColors(true);
    _transition.Join(
        Animate(containerButton, Prop::Scale, Vec3(SCALE_HIGHLIGHTED), GROW_DURATION).SetEase(Ease::OutCubic));

    // The deadline is a `Clock::RealTime` value: at 10 with a deadline of 13.5, the bar fills in
    // 3.5 seconds. One that has passed gives 0 instead of a negative duration.
    const auto seconds = static_cast<float>(std::max(0.0, animateButtonUntil - Clock::RealTime()));
    _countdown.Kill();
    buttonProgressBar->SetFill(0);
    _countdown = Animate(buttonProgressBar, Prop::Fill, 1, seconds).OnComplete([this] { Expire(); });

    GameManager::Instance->HapticsManager->TriggerSpeechAnalysisHasFeedback();
    After(SWING_DELAY, [this] { Swing(); });
}

void SpeechAnalysisIndicatorUI::SetColors(bool highlighted) {
    buttonBackground->SetColor(highlighted ? buttonColorHighlighted : buttonColorDefault);
    buttonText->SetColor(highlighted ? buttonColorTextHighlighted : buttonColorTextDefault);
    buttonIcon->SetColor(highlighted ? iconColorHighlighted : iconColorDefault);
}

void SpeechAnalysisIndicatorUI::RevealIcon(const std::string& glyph, float spinnerSeconds, float iconSeconds) {
    buttonIcon->SetGlyph(glyph);
    _transition.Kill();
    // Both fades start together. With feedback, the spinner is gone after 0.12 seconds and the
    // icon is full after 0.2.
    _transition = NewSequence()
                      .Append(Animate(buttonLoadingCanvasGroup, Prop::Alpha, 0, spinnerSeconds))
                      .Join(Animate(buttonIconCanvasGroup, Prop::Alpha, 1, iconSeconds));
}

void SpeechAnalysisIndicatorUI::Expire() {
    // With a deadline less than 0.35 seconds away the button is still growing, and two tweens
    // would pull at the same scale.
    _transition.Kill();
    _transition =
        NewSequence().Append(Animate(containerButton, Prop::Scale, Vec3(0), EXPIRE_DURATION).SetEase(Ease::InCubic));
    const PreferencesManager& preferences = *GameManager::Instance->PreferencesManager;
    GameManager::Instance->AnalyticsManager->TriggerSpeechAnalysisFeedbackExpired(
        preferences.GetSelectedTargetLanguage(), preferences.GetSelectedOriginLanguage());
}

void SpeechAnalysisIndicatorUI::Swing() {
    const Vec3 turn(0, 0, SWING_ANGLE);
    _swing.Kill();
    // The turns are relative and can leave a small remainder, so the end sets the exact resting
    // rotation.
    _swing = NewSequence().OnComplete([this] { containerButton->SetLocalRotation(NO_ROTATION); });
    for (int round = 0; round < SWING_COUNT; ++round) {
        // A round turns by 2.4, -4.8 and 2.4, which adds up to 0, in 0.06 + 0.12 + 0.06 = 0.24
        // seconds. Two rounds take 0.48.
        _swing.Append(AnimateRotationBy(containerButton, turn, SWING_DURATION / 2))
            .Append(AnimateRotationBy(containerButton, turn * -2.f, SWING_DURATION))
            .Append(AnimateRotationBy(containerButton, turn, SWING_DURATION / 2));
    }
}

}  // namespace Velquor
