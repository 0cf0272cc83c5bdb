/*
 * Works out play and fade times from a clip's settings: loops use fixed fade seconds, one-shot
 * clips use fractions of their length.
 */
#include "conversation/character/animation/AnimationContainer.h"

namespace Velquor {

float AnimationContainer::GetNormalDuration() const {
    // A speed of 0 or less counts as normal speed, which avoids a division by zero. A 3 second
    // clip at 1.5 lasts 2 seconds.
    return playbackSpeed > 0 ? clip->Length() / playbackSpeed : clip->Length();
}

float AnimationContainer::GetClampedDuration(float duration) const {
    return duration < minDuration ? minDuration : std::min(duration, maxDuration);
}

float AnimationContainer::GetTransitionToDuration() const {
    return loop ? toTransitionDuration : toTransitionPoint * clip->Length();
}

float AnimationContainer::GetTransitionFromDuration() const {
    return loop ? fromTransitionDuration : (1 - fromTransitionPoint) * clip->Length();
}

void AnimationContainer::Describe(Fields& fields) {
    VQ_FIELDS(fields, clip, clipMirrored, handsUsed, loop, allowRandomStartTime, playbackSpeed, maxWeight, minWeight,
              easing, toTransitionDuration, fromTransitionDuration, minDuration, maxDuration, toTransitionPoint,
              fromTransitionPoint, tags);
}

}  // namespace Velquor
