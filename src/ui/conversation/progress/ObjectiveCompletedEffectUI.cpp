/*
 * Fades the small badge in over the goal's flag, hides the flag, and then lets the badge bounce to
 * its full size, while `_isShown` makes a repeated show or hide do nothing.
 */
#include "ui/conversation/progress/ObjectiveCompletedEffectUI.h"

#include "engine/ui/CanvasGroup.h"

namespace Velquor {

VQ_REGISTER(ObjectiveCompletedEffectUI);

void ObjectiveCompletedEffectUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, alphaGroup, wrapper, flagContainerCanvasGroup);
    VQ_FIELDS(fields, fadeDuration, scaleDuration, startScale, endScale);
    fields.SetMissingText("ObjectiveCompletedEffectUI is missing required references.");
}

void ObjectiveCompletedEffectUI::AnimateIn() {
    if (std::exchange(_isShown, true)) return;
    wrapper->SetActive(true);
    wrapper->SetLocalScale(startScale);
    alphaGroup->SetAlpha(0);
    // The flag goes only once the badge is opaque, so its place is not empty during the fade. The
    // growth waits for that too.
    _animation = NewSequence()
                     .Append(Animate(alphaGroup, Prop::Alpha, 1, fadeDuration).SetEase(Ease::InCubic))
                     .AppendCallback([this] { flagContainerCanvasGroup->SetAlpha(0); })
                     .Append(Animate(wrapper, Prop::Scale, Vec3(endScale), scaleDuration).SetEase(Ease::OutBounce));
}

void ObjectiveCompletedEffectUI::ShowInstant() {
    if (_isShown) return;
    AnimateIn();
    _animation.Complete();
}

void ObjectiveCompletedEffectUI::HideInstant() {
    if (!std::exchange(_isShown, false)) return;
    // Stopped first, so that a running entrance does not go on changing a hidden badge.
    _animation.Kill();
    wrapper->SetActive(false);
}

}  // namespace Velquor
