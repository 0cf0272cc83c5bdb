/*
 * Moves and scales a canvas between an origin and the place and size it had at creation. Showing
 * grows it out of the origin, and hiding shrinks it back there. Both return whether the state
 * changed, so a derived class can tell a real change from a repeat.
 */
#include "ui/conversation/indicators/HandIndicator.h"

#include "engine/ui/Canvas.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {

void HandIndicator::Describe(Fields& fields) {
    VQ_REQUIRED(fields, canvas, canvasFadeUi, moveTransform, originTransform);
    VQ_FIELDS(fields, belongsToHand, moveAnimationDuration, scaleAnimationDuration);
}

void HandIndicator::Created() {
    canvas->SetEnabled(false);
    // Taken before the first `Show`, which overwrites both values and then needs them as its goal.
    _targetLocalPosition = moveTransform->LocalPosition();
    _targetLocalScale = canvas->Self()->LocalScale();
    FollowActiveConversation();
}

bool HandIndicator::Show() {
    if (std::exchange(_isShown, true)) return false;
    canvasFadeUi->AnimateIn();
    moveTransform->SetLocalPosition(originTransform->LocalPosition());
    canvas->Self()->SetLocalScale(0);
    Move(_targetLocalPosition, _targetLocalScale, Ease::OutCubic);
    return true;
}

bool HandIndicator::Hide() {
    if (!std::exchange(_isShown, false)) return false;
    canvasFadeUi->AnimateOut();
    Move(originTransform->LocalPosition(), Vec3(0), Ease::InCubic);
    return true;
}

void HandIndicator::Move(Vec3 position, Vec3 scale, Ease ease) {
    // Ends the move and the scaling together, since one sequence holds both.
    _motion.Kill();
    _motion = NewSequence()
                  .Append(Animate(moveTransform, Prop::LocalPosition, position, moveAnimationDuration).SetEase(ease))
                  .Join(Animate(canvas->Self(), Prop::Scale, scale, scaleAnimationDuration).SetEase(ease));
}

}  // namespace Velquor
