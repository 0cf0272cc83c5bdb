/*
 * Drives a detector component through presses, with a speech type that is handed over at the start
 * of each recording and attached to the outcomes without a result. Initialize passes on the
 * conversation's id and opens the way for presses. While a recording runs the audio manager is
 * told that the player speaks, and Update watches for presses that last too long. Each finished
 * attempt raises its own event first and the general stop after it.
 */
#include "speech/recognition/SpeechDetectionControllerV2.h"

#include "app/GameManager.h"
#include "app/managers/InfoManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/Localizor.h"
#include "speech/recognition/SpeechDetectorV2.h"

namespace Velquor {

VQ_REGISTER(SpeechDetectionControllerV2);

void SpeechDetectionControllerV2::Describe(Fields& fields) {
    PushToTalkController::Describe(fields);
    VQ_REQUIRED(fields, speechDetector);
}

void SpeechDetectionControllerV2::Created() {
    PushToTalkController::Created();
    Listen(speechDetector->OnSpeechDetected, [this](const SpeechToTextResult& result) {
        OnSpeechDetected.Raise(result);
        OnSpeechDetectionStopped.Raise();
    });
    RelayOutcome(speechDetector->OnSpeechNotRecognized, OnSpeechNotRecognized);
    RelayOutcome(speechDetector->OnSpeechNoResult, OnSpeechNoResult);
    // No stop is raised here, unlike for the outcomes above.
    Listen(speechDetector->OnSpeechCancelled, [this] { OnSpeechCancelled.Raise(SpeechToTextType(_currentType)); });
    // The recorder then reports the failure, also of a hands-free recording that would otherwise go on with nothing.
    Listen(speechDetector->OnRecordingLost, [this] {
        // The press may have ended before the loss is reported, and it must not be ended twice.
        // Passing false leaves the cancelled flag as it is.
        if (IsListening()) EndPressNow(_detectionRunningOnHand, false);
    });
}

void SpeechDetectionControllerV2::Update() {
    // Past the limit the learner is warned once a press, and the recording goes on. The flag is
    // lowered again when the recording stops.
    if (!IsListening() || _durationWarningShown || PressSeconds() <= PUSH_TO_TALK_MAX_DURATION_WARNING) return;
    _durationWarningShown = true;
    GameManager::Instance->InfoManager->ShowNewInfo(Localizor::Text("Session", "speech_input.recording_too_long"));
}

void SpeechDetectionControllerV2::PauseChanged(bool isPaused) {
    // Listeners are told the hand that held the press, so they can reset the right one.
    if (isPaused && IsListening()) InterruptPress(_detectionRunningOnHand);
}

void SpeechDetectionControllerV2::Destroyed() {
    // A press cut off by destruction never reaches StopRecording, so the speaking state is taken
    // back here. The game manager may already be gone by then.
    if (IsListening() && GameManager::Instance) GameManager::Instance->AudioManager->SetPlayerSpeaking(false);
}

void SpeechDetectionControllerV2::Initialize(std::string conversationUuid) {
    speechDetector->Initialize(std::move(conversationUuid));
    // Until this is set, presses are dropped with a warning and the detector is left alone.
    _isInitialized = true;
}

void SpeechDetectionControllerV2::SetType(SpeechToTextType type) {
    Log::Info("SpeechDetectionController: Setting speech type to {}", type);
    // A recording gets the type that is set when it starts, while an outcome carries the one set
    // when it is raised.
    _currentType = type;
    OnSpeechTypeChanged.Raise(type);
}

void SpeechDetectionControllerV2::StartMicrophone() {
    speechDetector->StartMicrophone();
}

void SpeechDetectionControllerV2::StopMicrophone() {
    speechDetector->StopMicrophone();
}

AudioAnalyzerV2& SpeechDetectionControllerV2::GetAudioAnalyzer() const {
    return speechDetector->AudioAnalyzer;
}

bool SpeechDetectionControllerV2::AllowsChange(PushToTalkChange change, Hand hand) {
    // Letting go of the key after the conversation began to finish is no attempt to speak.
    if (change == PushToTalkChange::Start && (IsConversationBusy() || speechDetector->IsRunning())) {
        Log::Error(
            "SpeechDetectionController: Detected attempt to start speech detection while conversation is loading or "
            "character is speaking");
    }
    return true;
}

void SpeechDetectionControllerV2::StartRecording() {
    speechDetector->StartListening(_currentType);
    GameManager::Instance->AudioManager->SetPlayerSpeaking(true);
}

void SpeechDetectionControllerV2::StopRecording(bool cancel) {
    _durationWarningShown = false;
    speechDetector->StopListening(cancel);
    // Cancelled or not, a recording that stops takes the speaking state back, which pairs with
    // StartRecording.
    GameManager::Instance->AudioManager->SetPlayerSpeaking(false);
}

// The relayed event is held by reference, so it must be a member that lives as long as the
// listener.
void SpeechDetectionControllerV2::RelayOutcome(Event<>& outcome, Event<SpeechToTextType>& relayed) {
    Listen(outcome, [this, &relayed] {
        // A copy, since a listener may set another type.
        relayed.Raise(SpeechToTextType(_currentType));
        OnSpeechDetectionStopped.Raise();
    });
}

}  // namespace Velquor
