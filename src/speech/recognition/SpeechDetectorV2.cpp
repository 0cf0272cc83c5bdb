/*
 * Records an utterance through the capture component and uploads it for recognition.
 * `StartListening` needs the conversation's id from `Initialize`; `StopListening` then either
 * hands the audio to the upload or reports the failed recording at once. The upload carries its
 * own type and start time, so it doesn't depend on the members that the next recording overwrites.
 */
#include "speech/recognition/SpeechDetectorV2.h"

#include "app/GameManager.h"
#include "app/managers/ErrorManager.h"
#include "backend/NetworkManager.h"
#include "engine/core/NumberFormat.h"
#include "speech/recognition/AudioTrail.h"

namespace Velquor {

VQ_REGISTER(SpeechDetectorV2);

void SpeechDetectorV2::Describe(Fields& fields) {
    VQ_REQUIRED(fields, _microphoneCapture);
}

void SpeechDetectorV2::Created() {
    // Feeds the analyser whenever data arrives, whether or not a recording is running.
    Listen(_microphoneCapture->MicrophoneDataReceived,
           [this](std::span<const float> samples, CaptureFormat format) { AudioAnalyzer.Analyze(samples, format); });
    Listen(_microphoneCapture->OnRecordingLost, [this] {
        // The flag stays set after a loss, because the recording still has to be ended through
        // `StopListening`.
        if (_isRunning) OnRecordingLost.Raise();
    });
    _microphoneCapture->Self()->SetActive(false);
}

void SpeechDetectorV2::StartMicrophone() {
    AudioTrail::Add("SpeechDetector: Start microphone");
    _microphoneCapture->Self()->SetActive(true);
}

void SpeechDetectorV2::StopMicrophone() {
    AudioTrail::Add("SpeechDetector: Stop microphone");
    _microphoneCapture->Self()->SetActive(false);
}

void SpeechDetectorV2::StartListening(SpeechToTextType type) {
    if (!_conversationUuid) throw std::runtime_error("SpeechDetector is not initialized");
    AudioTrail::AddAndLog("SpeechDetector: Start listening");
    // Set before the capture starts, so that a loss reported during that call would be passed on
    // too.
    _isRunning = true;
    _currentType = type;
    _microphoneCapture->StartRecording();
    _startedListeningTime = Clock::RealTime();
}

void SpeechDetectorV2::StopListening(bool cancel) {
    AudioTrail::AddAndLog("SpeechDetector: Stop listening; cancel: " + NumberFormat::Bool(cancel));
    MicrophoneCaptureRecordingResult recording = _microphoneCapture->FinishRecording(cancel);
    _isRunning = false;
    if (recording.IsSuccess) {
        // Not awaited: the outcome follows through the events when the reply arrives.
        SendToBackend(std::move(recording.AudioResult), _currentType, _startedListeningTime);
        return;
    }

    OnSpeechNoResult.Raise();
    OnSpeechCancelled.Raise();
    // A requested cancel is no error, so only a recording that failed by itself is logged and
    // shown, with the localised message if there is one.
    if (cancel) return;
    Log::Error("SpeechDetector: Error while recording: {}", recording.ErrorMessage);
    const bool isLocalized = !recording.LocalizedMessage.empty();
    GameManager::Instance->ErrorManager->ThrowNewError(
        {}, isLocalized ? recording.LocalizedMessage : recording.ErrorMessage, isLocalized);
}

Task<> SpeechDetectorV2::SendToBackend(AudioResult audio, SpeechToTextType type, double startedListeningTime) {
    const SpeechToTextDto request{.Type = type,
                                  .ConversationUuid = _conversationUuid.value_or(""),
                                  .AudioSampleRate = audio.Format.sampleRate,
                                  .AudioChannels = audio.Format.channels,
                                  .TriggerAnalysis = true};
    const auto response =
        co_await GameManager::Instance->NetworkManager->SpeechToText(request, audio.AudioBytes).Start();
    if (response.IsSuccess()) {
        // The time includes the upload: 4 s of recording and a reply 1.5 s later give 5.5 s.
        OnSpeechDetected.Raise({type, response.Body, static_cast<float>(Clock::RealTime() - startedListeningTime)});
    } else if (response.HasErrorCode(ErrorDetailsDto::ERROR_SPEECH_TO_TEXT_NOT_RECOGNIZED)) {
        // Only this error code means that the speech was not understood. Other failures give no
        // result, and `OnSpeechCancelled` is not raised for them.
        OnSpeechNotRecognized.Raise();
    } else {
        OnSpeechNoResult.Raise();
    }
}

}  // namespace Velquor
