#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "speech/synthesis/SpeechEvents.h"

namespace Velquor {

VQ_ENUM(HandsUsed, NoneOrBoth, Right, Left);

/// A clip with the rules for playing it. Durations are seconds and points are fractions of the clip.
struct AnimationContainer {
    ClipPtr clip;
    /// The same with left and right swapped, if there is such a clip.
    ClipPtr clipMirrored;
    /// By the unmirrored clip.
    HandsUsed handsUsed = HandsUsed::NoneOrBoth;
    bool loop = false;
    bool allowRandomStartTime = false;
    float playbackSpeed = 1;
    /// Each play draws its layer's weight between these.
    float maxWeight = 1;
    float minWeight = 1;
    Ease easing = Ease::InOutCubic;

    /// How a loop fades in and out.
    float toTransitionDuration = 1;
    float fromTransitionDuration = 1;

    /// How far a one-shot clip may be stretched, where it has faded in and where it starts to fade out.
    float minDuration = 0.5f;
    float maxDuration = 3;
    float toTransitionPoint = 0.25f;
    float fromTransitionPoint = 0.75f;

    /// The words that a gesture goes with.
    std::vector<SpeechTag> tags;

    float GetNormalDuration() const;
    float GetClampedDuration(float duration) const;
    float GetTransitionToDuration() const;
    float GetTransitionFromDuration() const;

    void Describe(Fields& fields);
};

}  // namespace Velquor
