#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Animator;
class CharacterController;

/// Steers a body that has a state machine, through the parameters of the `Animator` on its own object. The bodies that
/// ship with the app use `CharacterAnimatorV2` instead.
class CharacterAnimator : public Component {
public:
    static constexpr const char* ANIM_PARAM_USE_LONG_WAIT_IDLES = "ChangeOpenIdles";
    static constexpr const char* ANIM_PARAM_START_SPEAKING = "StartSpeaking";
    static constexpr const char* ANIM_PARAM_STOP_SPEAKING = "StopSpeaking";
    static constexpr const char* ANIM_PARAM_USE_WAITING_GESTURE = "WaitOn";
    static constexpr const char* ANIM_PARAM_WAITING_VARIANT = "Wait";
    static constexpr const char* ANIM_PARAM_USE_THINKING_GESTURE = "ThinkingOn";
    static constexpr const char* ANIM_PARAM_THINKING_VARIANT = "Thinking";
    static constexpr const char* ANIM_PARAM_TALKING = "Talking";
    static constexpr const char* ANIM_PARAM_QUESTIONING = "Questioning";
    static constexpr const char* ANIM_PARAM_QUESTION_ON = "QuestionOn";

    void Initialize(Ref<CharacterController> characterController) { _characterController = characterController; }

    void PlayRandomIdleAnimation();
    void SetUseLongWaitIdles(bool useLongWaitIdles);
    void SetThinking(bool isThinking);
    Task<> PlayWaitingAnimation();
    void StartWaveAnimation(float waveHeight, float waveSpeed, float waveSide);
    void StopWaveAnimation();

    void PlayTalkAnimation(bool isQuestion);
    void StopTalkAnimation();
    /// Bridges a pause within a speech with a question gesture, unless new talking starts first.
    Task<> SwitchBetweenAnimationsAfterDelay(float delay);
    void TriggerQuestionOn();
    void TriggerStartSpeaking();
    void TriggerStopSpeaking();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    void RandomizeTalkParameters();
    void SetTalking(bool isTalking, bool isQuestion, float longestTransition);

    int layerIndexTorsoLeft = 2;
    int layerIndexTorsoRight = 3;
    float idleClipsMax = 8;
    float talkClipsMax = 31;
    float questionClipsMax = 7;

    Ref<CharacterController> _characterController;
    Ref<Animator> _animator;
    /// Whether the torso layers are on their way in or out, and over about how many seconds.
    bool _transOn = false;
    float _transTime = 0.5f;
    bool _newTalkingPlayedSinceLastPause = false;
    CancellationSource _cts;
    std::optional<double> _lastTalkAnimationSwitchAt;
};

}  // namespace Velquor
