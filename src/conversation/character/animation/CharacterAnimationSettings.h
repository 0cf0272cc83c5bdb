#pragma once

#include "conversation/character/animation/AnimationContainer.h"
#include "engine/animation/PoseMixer.h"

namespace Velquor {

/// The clips of one body and how `CharacterAnimatorV2` times them. Times are seconds.
class CharacterAnimationSettings : public DataAsset {
public:
    using Pool = std::vector<AnimationContainer>;

    BodyMask torsoMask;
    BodyMask rightMask;
    BodyMask leftMask;

    /// While the character waves, words earlier than this in a sentence get no gesture.
    float postWaveGestureTime = 1;
    /// A one-handed gesture that follows another within this time keeps its hand.
    float swapHandTime = 0.5f;
    float stoppedSpeakingForceFadeOutTime = 2;
    /// The fraction by which a gesture's fade-out is shortened.
    float gestureOutTransitionPadding = 0;

    /// The talk loop of the last sentence lasts its duration times the multiplier, plus the addition.
    float talkLoopFinalSentenceMultiplier = 1;
    float talkLoopFinalSentenceAddition = 0.5f;
    float talkLoopFinalQuestionMultiplier = 1;
    float talkLoopFinalQuestionAddition = 0;

    /// Towards the end of any other sentence the talk loop sinks to a low weight. These two are fractions of it.
    float talkFadeDownPoint = 0.7f;
    float talkFadeDownDuration = 0.3f;
    float talkFadeDownMinDuration = 0.5f;
    float talkFadeDownMinWeight = 0;
    float talkFadeDownMaxWeight = 0.5f;

    /// An exclamation shorter than this, at the normal rate of speech, gets an emphasis clip.
    float exclamationReplaceWithEmphasisTime = 2;

    std::vector<ClipPtr> charSelectIdleClips;
    Pool idleClips;
    Pool talkClips;
    Pool questionClips;
    Pool thinkClips;
    Pool waitClips;
    Pool waveClips;
    Pool gestureClips;
    Pool emphasisClips;

private:
    void Describe(Fields& fields) override;
};

}  // namespace Velquor
