/*
 * Lists the masks, timings and clip pools to the engine; each setting of the class is in one of
 * these groups, so a new one has to be added here too.
 */
#include "conversation/character/animation/CharacterAnimationSettings.h"

namespace Velquor {

VQ_REGISTER(CharacterAnimationSettings);

void CharacterAnimationSettings::Describe(Fields& fields) {
    VQ_FIELDS(fields, torsoMask, rightMask, leftMask);
    VQ_FIELDS(fields, postWaveGestureTime, swapHandTime, stoppedSpeakingForceFadeOutTime, gestureOutTransitionPadding,
              exclamationReplaceWithEmphasisTime);
    VQ_FIELDS(fields, talkLoopFinalSentenceMultiplier, talkLoopFinalSentenceAddition, talkLoopFinalQuestionMultiplier,
              talkLoopFinalQuestionAddition);
    VQ_FIELDS(fields, talkFadeDownPoint, talkFadeDownDuration, talkFadeDownMinDuration, talkFadeDownMinWeight,
              talkFadeDownMaxWeight);
    // The first list holds bare clips, while the others hold containers with their own playing
    // rules.
    VQ_FIELDS(fields, charSelectIdleClips, idleClips, talkClips, questionClips, thinkClips, waitClips, waveClips,
              gestureClips, emphasisClips);
}

}  // namespace Velquor
