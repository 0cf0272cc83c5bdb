/*
 * Turns calls for idling, thinking, waiting, waving and talking into `Animator` parameters, and
 * fades two torso layers in while the body talks and out when it stops. Starting, stopping and
 * bridging a pause all go through `SetTalking`, which sets only the goal and pace of the fade;
 * `Update` then moves the weights. Talk also leaves a flag and a time behind, by which a pending
 * pause switch gives way and quickly resumed talk keeps its clips.
 */
#include "conversation/character/animation/parameters/CharacterAnimator.h"

#include "conversation/character/CharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace Velquor {
namespace {

constexpr double TALK_ANIMATION_SWITCH_MIN_DELAY = 0.9;
// Above zero, as `Update` divides by the time drawn from here.
constexpr float SHORTEST_TRANSITION = 0.5f;
constexpr float LONGEST_SWITCH = 0.8f;
constexpr float LONGEST_STOP = 1;
constexpr float SHORTEST_WAIT_GESTURE = 0.5f;
constexpr float LONGEST_WAIT_GESTURE = 2;
constexpr int WAITING_VARIANTS = 7;
constexpr int THINKING_VARIANTS = 2;

}  // namespace

VQ_REGISTER(CharacterAnimator);

void CharacterAnimator::Describe(Fields& fields) {
    VQ_FIELDS(fields, layerIndexTorsoLeft, layerIndexTorsoRight, idleClipsMax, talkClipsMax, questionClipsMax);
}

void CharacterAnimator::Created() {
    _animator = Require<Animator>();
}

void CharacterAnimator::Update() {
    const float goal = _transOn ? 1 : 0;
    // Each frame covers a share of the distance that is left, so the fade slows as it nears the
    // goal. At 0.02 seconds a frame and a time of 0.5, the step is 0.04: the left weight goes 0,
    // 0.04, 0.0784 and is about 64 percent there after 0.5 seconds.
    const float step = Clock::DeltaTime() / _transTime;
    const float left = Lerp(_animator->LayerWeight(layerIndexTorsoLeft), goal, step);
    // The right side moves at its own pace, so that the arms do not rise as one.
    const float right = Lerp(_animator->LayerWeight(layerIndexTorsoRight), goal, step / Random::Range(0.8f, 1.0f));
    _animator->SetLayerWeight(layerIndexTorsoLeft, left);
    // The right layer snaps to the goal once the left has arrived, so both end together.
    _animator->SetLayerWeight(layerIndexTorsoRight, left == goal ? goal : right);
}

void CharacterAnimator::PlayRandomIdleAnimation() {
    _animator->SetFloat("Idle1", Random::Range(0.0f, idleClipsMax));
}

void CharacterAnimator::SetUseLongWaitIdles(bool useLongWaitIdles) {
    _animator->SetBool(ANIM_PARAM_USE_LONG_WAIT_IDLES, useLongWaitIdles);
}

void CharacterAnimator::SetThinking(bool isThinking) {
    if (isThinking) _animator->SetInteger(ANIM_PARAM_THINKING_VARIANT, Random::Range(0, THINKING_VARIANTS));
    _animator->SetBool(ANIM_PARAM_USE_THINKING_GESTURE, isThinking);
}

Task<> CharacterAnimator::PlayWaitingAnimation() {
    // A draw of 0.3 plays nothing, while 1.4 holds the gesture for 1.4 seconds.
    const float seconds = Random::Range(0.0f, LONGEST_WAIT_GESTURE);
    if (seconds < SHORTEST_WAIT_GESTURE) co_return;
    _animator->SetInteger(ANIM_PARAM_WAITING_VARIANT, Random::Range(0, WAITING_VARIANTS));
    _animator->SetBool(ANIM_PARAM_USE_WAITING_GESTURE, true);
    co_await Seconds(seconds);
    _animator->SetBool(ANIM_PARAM_USE_WAITING_GESTURE, false);
}

void CharacterAnimator::StartWaveAnimation(float waveHeight, float waveSpeed, float waveSide) {
    _animator->SetFloat("Wave", waveHeight);
    _animator->SetFloat("WaveSpeed", waveSpeed);
    _animator->SetFloat("WaveSide", waveSide);
    _animator->SetBool("WaveOn", true);
}

void CharacterAnimator::StopWaveAnimation() {
    _animator->SetBool("WaveOn", false);
}

void CharacterAnimator::PlayTalkAnimation(bool isQuestion) {
    _newTalkingPlayedSinceLastPause = true;
    // Both tests must come before the lines that overwrite what they read. New clips are drawn
    // only if the layers are not already on their way in and the last start or switch is at least
    // 0.9 seconds old; otherwise a clip could change while it still shows.
    const bool hasJustSwitched =
        _lastTalkAnimationSwitchAt && Clock::RealTime() - *_lastTalkAnimationSwitchAt < TALK_ANIMATION_SWITCH_MIN_DELAY;
    if (!hasJustSwitched && !_transOn) RandomizeTalkParameters();
    SetTalking(true, isQuestion, LONGEST_SWITCH);
    _lastTalkAnimationSwitchAt = Clock::RealTime();
}

void CharacterAnimator::StopTalkAnimation() {
    SetTalking(false, false, LONGEST_STOP);
}

Task<> CharacterAnimator::SwitchBetweenAnimationsAfterDelay(float delay) {
    _newTalkingPlayedSinceLastPause = false;
    // Restarting the source ends a wait that is still pending, so only the latest call can switch.
    co_await Seconds(delay, _cts.Restart());
    if (_newTalkingPlayedSinceLastPause || !_characterController || !_characterController->IsSpeaking()) co_return;

    _lastTalkAnimationSwitchAt = Clock::RealTime();
    SetTalking(false, false, LONGEST_SWITCH);
    TriggerQuestionOn();
}

void CharacterAnimator::TriggerQuestionOn() {
    _animator->SetTrigger(ANIM_PARAM_QUESTION_ON);
}

void CharacterAnimator::TriggerStartSpeaking() {
    _animator->SetTrigger(ANIM_PARAM_START_SPEAKING);
}

void CharacterAnimator::TriggerStopSpeaking() {
    _animator->SetTrigger(ANIM_PARAM_STOP_SPEAKING);
}

void CharacterAnimator::RandomizeTalkParameters() {
    for (const std::string side : {"1", "2"}) {
        // One speed serves both clips of a side, so going from talk to question keeps the pace.
        const float speed = Random::Range(0.8f, 1.2f);
        _animator->SetFloat("Talk" + side, Random::Range(0.0f, talkClipsMax));
        _animator->SetFloat("Question" + side, Random::Range(0.0f, questionClipsMax));
        _animator->SetFloat("TalkSpeed" + side, speed);
        _animator->SetFloat("QuestionSpeed" + side, speed);
    }
}

void CharacterAnimator::SetTalking(bool isTalking, bool isQuestion, float longestTransition) {
    _transOn = isTalking;
    _transTime = Random::Range(SHORTEST_TRANSITION, longestTransition);
    _animator->SetBool(ANIM_PARAM_TALKING, isTalking && !isQuestion);
    _animator->SetBool(ANIM_PARAM_QUESTIONING, isTalking && isQuestion);
}

}  // namespace Velquor
