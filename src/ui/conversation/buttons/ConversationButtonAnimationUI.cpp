/*
 * Fades and scales a button in and out, or sets either state at once. Every change begins with
 * `Stop`, which ends the running tweens and makes sure that the resting scale is known. All sizes
 * are derived from that scale, so interrupted animations do not add up.
 */
#include "ui/conversation/buttons/ConversationButtonAnimationUI.h"

#include "engine/ui/CanvasGroup.h"

namespace Velquor {
namespace {

constexpr float IN_DURATION = 0.2f;
constexpr float IN_START_SCALE = 0.7f;
constexpr float FADE_OUT_DURATION = 0.15f;
constexpr float SHRINK_DURATION = 0.3f;

}  // namespace

VQ_REGISTER(ConversationButtonAnimationUI);

void ConversationButtonAnimationUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, targetTransform, alphaGroup);
}

void ConversationButtonAnimationUI::AnimateIn() {
    if (!alphaGroup || !targetTransform) return;
    Stop();
    alphaGroup->SetInteractable(true);
    // The scale jumps to 70% of its resting size, while the fade goes on from the present alpha. A
    // resting scale of 2 starts at 1.4 and grows back to 2.
    targetTransform->SetLocalScale(*_restingScale * IN_START_SCALE);
    _fade = Animate(alphaGroup, Prop::Alpha, 1, IN_DURATION).SetEase(Ease::Linear);
    _scale = Animate(targetTransform, Prop::Scale, *_restingScale, IN_DURATION).SetEase(Ease::OutCubic);
}

void ConversationButtonAnimationUI::AnimateOut() {
    Stop();
    // Switched off before the fade, so the button cannot be pressed on its way out.
    alphaGroup->SetInteractable(false);
    _fade = Animate(alphaGroup, Prop::Alpha, 0, FADE_OUT_DURATION).SetEase(Ease::Linear);
    _scale = Animate(targetTransform, Prop::Scale, Vec3(0), SHRINK_DURATION).SetEase(Ease::OutCubic);
    // The fade ends after 0.15 s and the shrinking after 0.3 s, so the button is already invisible
    // when its size is put back. Without this the scale would stay at zero.
    _scale.OnComplete([this] { targetTransform->SetLocalScale(*_restingScale); });
}

void ConversationButtonAnimationUI::SetShownInstant(bool shown) {
    Stop();
    // A stopped tween may have left any size behind, so the scale is reset even when the button is
    // being hidden.
    targetTransform->SetLocalScale(*_restingScale);
    alphaGroup->SetAlpha(shown ? 1 : 0);
    alphaGroup->SetInteractable(shown);
}

// Must run before anything reads `_restingScale`, which is empty until then. The scale is taken
// once only; taking it again in mid-animation would make a half-shrunk size the resting one.
void ConversationButtonAnimationUI::Stop() {
    // A parent may call before this component is created, so the scale is taken on first use.
    if (!_restingScale) _restingScale = targetTransform->LocalScale();
    _fade.Kill();
    _scale.Kill();
}

}  // namespace Velquor
