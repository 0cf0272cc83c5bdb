#pragma once

// Moves a character's body: an idle that suits its mood, a talk loop for each sentence, and gestures on top, timed to
// land on their words. It plays them on the `ClipPlayer` of its own object. Main thread, game time.
//
//   animator->PlayRandomIdleAnimation(0, 0);
//   animator->StartSentence(info);          for each sentence, as the voice reaches it
//   animator->TriggerStopSpeaking();
//
// No caller needs to await the tasks. Where a clip pool is empty, nothing plays.

#include "conversation/character/animation/CharacterAnimationSettings.h"

namespace Velquor {

class CharacterController;
class ClipLayer;
class ClipPlayback;
class ClipPlayer;

class CharacterAnimatorV2 : public Component {
public:
    VQ_MEMBER_ENUM(AnimationLayer, Idle, Talking, Gesture, GestureLeft, GestureRight, QuestionEmphasis);
    VQ_MEMBER_ENUM(IdleState, Normal, LongWait, Thinking);
    VQ_MEMBER_ENUM(TalkState, None, Talk, Exclamation, Question);

    static constexpr float NATURAL_DURATION = -1;

    void Initialize(Ref<CharacterController> characterController) { _characterController = characterController; }

    /// At a random point and speed, so that characters who stand together do not move in step.
    void PlayRandomCharacterSelectIdle();
    Task<> PlayRandomIdleAnimation(float transitionDuration, float delay);
    /// A change of mood shows at once only while the character idles.
    void SetThinking(bool isThinking);
    void SetUseLongWaitIdles(bool useLongWaitIdles);
    void UpdateIdleState();

    void StartSentence(const TalkingInfo& info);
    void StopSentence() {}
    void TriggerStartSpeaking(float duration) { _stoppedSpeakingForceFadeOut.Cancel(); }
    void TriggerCancelSpeaking();
    /// Fades the talk loop out if it is still playing after a while.
    Task<> TriggerStopSpeaking();
    TalkState GetCurrentTalkState() const { return _currentTalkState; }

    /// The wave is a clip, which has no use for the three values and ends by itself.
    void StartWaveAnimation(float waveHeight, float waveSpeed, float waveSide);
    void StopWaveAnimation() { _isWaving = false; }

    /// Gives the playback of a one-shot clip, and none for a loop. A one-handed gesture goes to its hand's layer.
    Task<Ref<ClipPlayback>> PlayAnimation(AnimationContainer anim, float playbackDuration, AnimationLayer layer,
                                          float delay, bool randomStartTime);
    bool ShouldMirrorClip(const AnimationContainer& anim) const;

    void FadeLayer(AnimationLayer layer, float weight, float duration);
    void FadeOutLayer(AnimationLayer layer, float duration, float weight);
    /// Replaces the one pending fade, whatever its layer. Without a delay nothing happens.
    Task<> FadeOutLayerAfterDelay(AnimationLayer layer, float duration, float delay, float weight);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    ClipLayer& Layer(AnimationLayer layer) const;
    const CharacterAnimationSettings::Pool& IdlePool() const;

    /// Returns whether any word got a gesture.
    bool PlayGestures(const TalkingInfo& info);
    void PlayEmphasis(const TalkingInfo& info);
    void PlayTalkLoop(const TalkingInfo& info);
    const AnimationContainer* PickTalkLoop(const CharacterAnimationSettings::Pool& pool) const;

    void ScheduleLoopEnd(const AnimationContainer& anim, AnimationLayer layer, float duration, float fadeIn);
    Ref<ClipPlayback> StartClip(ClipPtr clip, AnimationLayer layer, float weight, float fadeIn);
    void ScheduleOneShotEnd(const AnimationContainer& anim, AnimationLayer layer, ClipPlayback& playback);

    Ref<CharacterAnimationSettings> settings;

    Ref<CharacterController> _characterController;
    Ref<ClipPlayer> _player;
    /// No talk or gesture is in charge.
    bool _isIdle = false;
    IdleState _idleState = IdleState::Normal;
    bool _useLongWaitIdles = false;
    bool _isThinking = false;
    bool _isWaving = false;
    /// When the last one-shot clip ends, and the hand that it really used.
    double _lastGestureTime = 0;
    HandsUsed _lastGestureHandsUsed = HandsUsed::NoneOrBoth;
    ClipPtr _lastTalkPlayed;
    TalkState _currentTalkState = TalkState::None;

    std::optional<CancellationSource> _randomIdleTransition;
    CancellationSource _fadeOutTalking;
    CancellationSource _stoppedSpeakingForceFadeOut;
};

}  // namespace Velquor
