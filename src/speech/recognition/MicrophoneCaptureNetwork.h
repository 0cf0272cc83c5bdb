#pragma once

#include "engine/Engine.h"
#include "engine/audio/capture/VoiceCapture.h"

namespace Velquor {

struct AudioResult {
    /// The Opus packets, each after its length in four little-endian bytes.
    std::vector<uint8_t> AudioBytes;
    /// Of the captured samples.
    CaptureFormat Format;
};

struct MicrophoneCaptureRecordingResult {
    bool IsSuccess = false;
    /// For the log.
    std::string ErrorMessage;
    Velquor::AudioResult AudioResult;
    /// What the learner is told, in the interface's language, where it is more than the log's words.
    std::string LocalizedMessage;

    static MicrophoneCaptureRecordingResult Success(Velquor::AudioResult audio) { return {true, {}, std::move(audio)}; }
    static MicrophoneCaptureRecordingResult Failure(std::string message, std::string localized = {}) {
        return {false, std::move(message), {}, std::move(localized)};
    }
};

/// Keeps the packets of the running recording. It shares an object with a `VoiceCapture`, and activating that object
/// opens the microphone.
class MicrophoneCaptureNetwork : public Component {
public:
    /// Whether or not a recording runs.
    Event<std::span<const float>, CaptureFormat> MicrophoneDataReceived;
    /// The running recording has no microphone: it went away, or there was none when the recording started. Raised in a
    /// later frame, at most once a recording; `FinishRecording` then fails.
    Event<> OnRecordingLost;

    void StartRecording();
    MicrophoneCaptureRecordingResult FinishRecording(bool cancel);

private:
    void Created() override;
    void Destroyed() override;

    void LogDeviceNotices();
    void HandleSamples(std::span<const float> samples, CaptureFormat format);
    void KeepPacket(std::span<const uint8_t> packet);
    void HandleMicrophoneLost();

    Ref<VoiceCapture> _capture;
    /// Learnt anew for each recording, so none means that the microphone has been dead since it began.
    std::optional<CaptureFormat> _audioFormat;
    std::vector<uint8_t> _packedAudio;
    bool _isRecording = false;
    bool _isLost = false;
    /// There was none when the recording began, which is not the loss of one.
    bool _hadNoMicrophone = false;
    /// Tells a report of a loss from one recording before.
    int _recordingCount = 0;
};

}  // namespace Velquor
