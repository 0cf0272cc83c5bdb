/*
 * Animates the lock pill in three independent layers: showing and hiding, the highlight with its
 * tint and shake, and the closing around the lock. Each layer kills its own running tweens before
 * it starts anew. Hiding leaves the pill closed if it was, so it has to be reset before it is
 * shown again.
 */
#include "ui/conversation/input/SpeechInputLockIndicator.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace Velquor {
namespace {

constexpr float HIGHLIGHT_SCALE = 1.2f;
constexpr float PAUSE_BEFORE_SHAKE = 0.15f;
constexpr float LOCK_EFFECT_DURATION = 0.35f;
const Shake LOCK_SHAKE{.duration = 0.6f, .strength = {0, 0, 10}, .randomness = 40, .mode = Shake::Mode::Harmonic};

/// The lock's positions are authored left to right, as the template places it before it mirrors.
float InDirection(float x) {
    // Mirrors the sign for right-to-left layouts, where an authored x of -20 becomes 20.
    return Layout::IsRightToLeft() ? -x : x;
}

}  // namespace

VQ_REGISTER(SpeechInputLockIndicator);

void SpeechInputLockIndicator::Describe(Fields& fields) {
    VQ_REQUIRED(fields, rectTransform, alphaGroup, iconLock, iconArrowUp, iconArrowUpCanvasGroup);
    VQ_FIELDS(fields, colorDefault, colorHighlight, iconLockPosXDefault, iconLockPosXLockEffect);
    VQ_FIELDS(fields, rectTransformWidthDefault, rectTransformWidthLockEffect);
}

void SpeechInputLockIndicator::Created() {
    alphaGroup->SetAlpha(0);
    iconLock->SetColor(colorDefault);
    iconArrowUp->SetColor(colorDefault);
}

void SpeechInputLockIndicator::Show() {
    if (std::exchange(_isShown, true)) return;
    FadeTo(1);
    // Starts from nothing each time, even if the previous shrinking has not finished.
    Self()->SetLocalScale(0);
    ScaleTo(1, Ease::OutCubic);
}

void SpeechInputLockIndicator::Hide() {
    if (!std::exchange(_isShown, false)) return;
    FadeTo(0);
    ScaleTo(0, Ease::InCubic);
}

void SpeechInputLockIndicator::HighlightOn() {
    ScaleTo(HIGHLIGHT_SCALE, Ease::OutBack);
    TintIcons(colorHighlight);
    // Has to follow TintIcons, which creates the sequence that this extends. The tint ends at 0.25
    // s, the shake starts after the pause at 0.4 s and ends at 1 s.
    _highlight.AppendInterval(PAUSE_BEFORE_SHAKE).Append(ShakeRotation(iconLock->Self(), LOCK_SHAKE));
}

void SpeechInputLockIndicator::HighlightOff() {
    ScaleTo(1, Ease::OutBack);
    TintIcons(colorDefault);
}

void SpeechInputLockIndicator::TintIcons(Color color) {
    _highlight.Kill();
    // A shake that was cut short would leave the lock askew.
    iconLock->Self()->SetLocalRotation(NO_ROTATION);
    _highlight = NewSequence()
                     .Append(Animate(iconLock, Prop::Tint, color, DURATION).SetEase(Ease::OutBack))
                     .Join(Animate(iconArrowUp, Prop::Tint, color, DURATION).SetEase(Ease::OutBack));
}

void SpeechInputLockIndicator::AnimateLockEffect(float width, float lockX, float arrowAlpha) {
    _lockEffect.Kill();
    _lockEffect = NewSequence();
    for (const Tween& tween : {Animate(rectTransform, Prop::Width, width, LOCK_EFFECT_DURATION),
                               Animate(iconLock->Self(), Prop::LocalX, InDirection(lockX), LOCK_EFFECT_DURATION),
                               Animate(iconArrowUpCanvasGroup, Prop::Alpha, arrowAlpha, LOCK_EFFECT_DURATION)}) {
        // Inserted at zero, so width, lock and arrow move together and finish after 0.35 s.
        _lockEffect.Insert(0, tween.SetEase(Ease::OutBack));
    }
}

void SpeechInputLockIndicator::LockEffectOffInstant() {
    // Without this, a running effect would overwrite the values set below on its next step.
    _lockEffect.Kill();
    rectTransform->SetWidth(rectTransformWidthDefault);
    iconLock->Self()->SetLocalX(InDirection(iconLockPosXDefault));
    iconArrowUpCanvasGroup->SetAlpha(1);
}

}  // namespace Velquor
