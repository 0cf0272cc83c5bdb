#pragma once

#include "engine/Engine.h"
#include "speech/recognition/AudioAnalyzerV2.h"
#include "speech/recognition/MicrophoneCaptureNetwork.h"
#include "speech/recognition/SpeechToTextResult.h"

namespace Velquor {

/// Records one utterance at a time and uploads it. Every `StopListening` leads to one outcome, and a new recording may
/// start while an upload is pending.
class SpeechDetectorV2 : public Component {
public:
    Event<SpeechToTextResult> OnSpeechDetected;
    Event<> OnSpeechNotRecognized;
    Event<> OnSpeechNoResult;
    /// After `OnSpeechNoResult`, for a cancelled or failed recording.
    Event<> OnSpeechCancelled;
    /// The running recording has no microphone any more, and its `StopListening` reports the failure.
    Event<> OnRecordingLost;

    AudioAnalyzerV2 AudioAnalyzer;

    void Initialize(std::string conversationUuid) { _conversationUuid = std::move(conversationUuid); }
    void StartMicrophone();
    void StopMicrophone();
    /// During a recording, this starts it over.
    void StartListening(SpeechToTextType type);
    void StopListening(bool cancel);
    bool IsRunning() const { return _isRunning; }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Task<> SendToBackend(AudioResult audio, SpeechToTextType type, double startedListeningTime);

    Ref<MicrophoneCaptureNetwork> _microphoneCapture;

    /// None until `Initialize`.
    std::optional<std::string> _conversationUuid;
    bool _isRunning = false;
    double _startedListeningTime = 0;
    SpeechToTextType _currentType{};
};

}  // namespace Velquor
