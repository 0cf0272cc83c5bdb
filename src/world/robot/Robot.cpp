/*
 * Runs a robot's appearance, gaze, voice and gestures from events and a few state flags. Created
 * subscribes to the static triggers and to the speech controller; the first frame then picks a
 * voice, aims body and head at the main camera and connects lip sync and audio. A line passes from
 * Speak into the controller's queue. The controller's events then move the robot from synthesizing
 * to speaking, choose its gesture and end both when playback finishes.
 */
#include "world/robot/Robot.h"

#include "app/GameManager.h"
#include "app/managers/CameraManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/face/LipSync.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "speech/audio/CustomDSP.h"
#include "speech/audio/LipSyncAudioBridge.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "world/robot/RobotAimConstraint.h"
#include "world/robot/RobotTeleportAnimation.h"

namespace Velquor {
namespace {

constexpr float VOICE_PITCH = 1.1f;
constexpr float VOICE_RATE = 1.3f;
constexpr int TALK_VARIANTS = 4;
constexpr float GREETING_DELAY = 0.8f;
constexpr float WAVE_SECONDS = 1;

}  // namespace

VQ_REGISTER(Robot);

void Robot::Describe(Fields& fields) {
    VQ_REQUIRED(fields, teleportAnimation, animator, bodyConstraint, headConstraint);
    VQ_REQUIRED(fields, speechSynthesisController, lipSync, lipSyncAudioBridge, customDSP);
    VQ_FIELDS(fields, robotVoices, lookAtTargetWeight);
}

void Robot::Created() {
    Listen(TriggerRobotTeleportIn, &Robot::TeleportIn);
    Listen(TriggerRobotTeleportOut, &Robot::TeleportOut);
    Listen(TriggerRobotSpeak, &Robot::Speak);
    Listen(LocalizationManager::OnOriginLanguageChanged, [this](const LocalizationManager::CurrentLanguageInfo& info) {
        InitializeVoiceForLanguage(info.languageCode);
    });
    Listen(speechSynthesisController->OnSpeechTalkingStarted, &Robot::HandleTalkingStarted);
    Listen(speechSynthesisController->OnSpeechTalkingPaused, &Robot::StopGesturing);
    Listen(speechSynthesisController->OnSpeechPlaybackFinished, &Robot::HandlePlaybackFinished);
}

void Robot::FirstFrame() {
    const std::string language = GameManager::Instance->PreferencesManager->GetSelectedOriginLanguage();
    InitializeVoiceForLanguage(language.empty() ? Localizor::GetSelectedLocaleCode() : language);
    LookAtTransform(GameManager::Instance->CameraManager->GetActiveCameraMain()->Self());
    lipSyncAudioBridge->Initialize(lipSync);
    // Takes the bridge after the line above has given it its lip sync.
    customDSP->Initialize(speechSynthesisController, lipSyncAudioBridge);
}

void Robot::TeleportIn() {
    // A call while already visible ends here, so neither the arrival nor the wave starts over.
    if (std::exchange(_isVisible, true)) return;
    teleportAnimation->AnimateIn();
    // Not awaited, so TeleportIn returns without waiting for the wave, which lasts from about 0.8
    // s to 1.8 s after this call.
    PlayWaveAnimation(GREETING_DELAY);
}

void Robot::TeleportOut() {
    if (std::exchange(_isVisible, false)) teleportAnimation->AnimateOut();
}

Task<> Robot::PlayWaveAnimation(float initialDelay) {
    co_await Seconds(initialDelay);
    animator->SetBool("Waving", true);
    co_await Seconds(WAVE_SECONDS);
    animator->SetBool("Waving", false);
}

void Robot::LookAtTransform(Ref<Object> target) {
    _lookAtTarget = target;
    bodyConstraint->Configure(target, lookAtTargetWeight);
    headConstraint->Configure(target, lookAtTargetWeight);
}

void Robot::InitializeVoiceForLanguage(const std::string& languageCode) {
    auto voice = std::ranges::find(robotVoices, languageCode, &RobotVoice::languageShortname);
    if (voice == robotVoices.end()) {
        Log::Error("Robot: no robot voice available for language {}", languageCode);
        // Without any voice the controller is not called. Otherwise the first voice is passed on
        // together with the requested language code, not its own.
        if (robotVoices.empty()) return;
        voice = robotVoices.begin();
    }
    speechSynthesisController->InitializeVoiceAzure(languageCode, voice->azureLanguageName, voice->azureVoiceName);
}

void Robot::Speak(std::string text, Callback callback) {
    _isSynthesizing = true;
    // The newest id tells HandlePlaybackFinished whether another line still waits. With two lines
    // queued, the end of the first leaves _isSynthesizing true and the end of the second clears
    // it.
    _latestLine = speechSynthesisController->QueueSpeech(
        {.text = std::move(text), .pitch = VOICE_PITCH, .rate = VOICE_RATE, .onFinished = std::move(callback)});
}

void Robot::StopSpeaking() {
    // Has no effect on a line that is still being synthesized, since _isSpeaking turns true only
    // when talking starts.
    if (!std::exchange(_isSpeaking, false)) return;
    speechSynthesisController->StopSpeaking();
    StopGesturing();
}

void Robot::HandleTalkingStarted(const TalkingInfo& sentence) {
    _isSynthesizing = false;
    _isSpeaking = true;

    const bool isQuestion = sentence.Type == SentenceType::QUESTION;
    Log::Info("Character is {}...", isQuestion ? "Questioning" : "Talking");
    // The variant is set before the bools, so the animator already has it when a gesture is
    // switched on.
    animator->SetInteger("Talk", Random::Range(0, TALK_VARIANTS));
    animator->SetBool("Question", isQuestion);
    animator->SetBool("Talking", !isQuestion);
}

void Robot::HandlePlaybackFinished(UtteranceId line) {
    StopGesturing();
    _isSpeaking = false;
    // The next line may have been queued while this one faded out.
    _isSynthesizing = line != _latestLine;
}

void Robot::StopGesturing() {
    // Clears both, as callers do not track which of the two gestures is running.
    animator->SetBool("Question", false);
    animator->SetBool("Talking", false);
}

}  // namespace Velquor
