/*
 * Shrinks its own object to zero width, over time or at once.
 */
#include "ui/conversation/progress/MissionProgressBarAnimationUI.h"

namespace Velquor {
namespace {

// Zero on x alone, so the height stays.
constexpr Vec3 COLLAPSED{0, 1, 1};

}  // namespace

VQ_REGISTER(MissionProgressBarAnimationUI);

void MissionProgressBarAnimationUI::AnimateOut(float duration) {
    Animate(Self(), Prop::Scale, COLLAPSED, duration).SetEase(Ease::InOutCubic);
}

void MissionProgressBarAnimationUI::HideInstant() {
    Self()->SetLocalScale(COLLAPSED);
}

}  // namespace Velquor
