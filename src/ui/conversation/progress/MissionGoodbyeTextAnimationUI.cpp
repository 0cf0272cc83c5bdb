/*
 * Shows or hides the goodbye hint by changing the alpha of its group, either over a given time or
 * at once.
 */
#include "ui/conversation/progress/MissionGoodbyeTextAnimationUI.h"

#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"

namespace Velquor {

VQ_REGISTER(MissionGoodbyeTextAnimationUI);

void MissionGoodbyeTextAnimationUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, text, alphaGroup);
    fields.SetMissingText("MissionGoodbyeTextAnimationUI is missing required references.");
}

void MissionGoodbyeTextAnimationUI::AnimateIn(float duration) {
    Animate(alphaGroup, Prop::Alpha, 1, duration).SetEase(Ease::Linear);
}

void MissionGoodbyeTextAnimationUI::ShowInstant() {
    alphaGroup->SetAlpha(1);
}

void MissionGoodbyeTextAnimationUI::HideInstant() {
    // Only the alpha drops. The object stays active, ready for `AnimateIn`.
    alphaGroup->SetAlpha(0);
}

}  // namespace Velquor
