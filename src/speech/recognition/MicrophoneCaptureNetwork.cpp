/*
 * Records by muting and unmuting a shared capture component, and collects the packets that it
 * delivers in between. StartRecording clears the state and unmutes; the capture's events then fill
 * in the format and the packed audio, while samples are passed on to listeners. FinishRecording
 * mutes, empties that state and turns it into a success or a failure. Device changes are also
 * written to the breadcrumb trail.
 */
#include "speech/recognition/MicrophoneCaptureNetwork.h"

#include "engine/audio/Audio.h"
#include "engine/audio/capture/Microphone.h"
#include "engine/device/Device.h"
#include "services/localization/Localizor.h"
#include "speech/audio/AudioFixerIOS.h"
#include "speech/recognition/AudioTrail.h"

namespace Velquor {
namespace {

std::string MicrophoneName() {
    return Microphone::Name().empty() ? "null" : Microphone::Name();
}

MicrophoneCaptureRecordingResult Fail(const char* message, std::string localized = {}) {
    AudioTrail::Add(message);
    return MicrophoneCaptureRecordingResult::Failure(message, std::move(localized));
}

}  // namespace

VQ_REGISTER(MicrophoneCaptureNetwork);

void MicrophoneCaptureNetwork::Created() {
    _capture = Find<VoiceCapture>();
    if (!_capture) {
        constexpr const char* MESSAGE = "MicrophoneCaptureNetwork: microphone capture component not found";
        Log::Error("{}", MESSAGE);
        // Without a capture nothing is listened to, so no format ever arrives and FinishRecording
        // reports a failure.
        return AudioTrail::Add(MESSAGE);
    }
    Listen(_capture->OnSamples, &MicrophoneCaptureNetwork::HandleSamples);
    Listen(_capture->OnPacket, &MicrophoneCaptureNetwork::KeepPacket);
    Listen(_capture->OnDeviceLost, &MicrophoneCaptureNetwork::HandleMicrophoneLost);
    LogDeviceNotices();
}

void MicrophoneCaptureNetwork::Destroyed() {
    if (Device::IS_IOS) AudioFixerIOS::UnregisterForAudioRouteChangedCallbacks();
}

void MicrophoneCaptureNetwork::StartRecording() {
    _audioFormat.reset();
    _packedAudio.clear();
    AudioTrail::Add("StartRecording on mic: " + MicrophoneName());
    if (!_capture) return;
    // Muting first gives a recording that starts over a fresh encoder.
    _capture->SetMuted(true);
    _capture->SetMuted(false);
    _isRecording = true;
    _isLost = false;
    ++_recordingCount;
    _hadNoMicrophone = !Microphone::IsAvailable();
    // This comes last because the handler needs the recording flag up, the lost flag down and the
    // new count.
    if (_hadNoMicrophone) HandleMicrophoneLost();
}

MicrophoneCaptureRecordingResult MicrophoneCaptureNetwork::FinishRecording(bool cancel) {
    if (_capture) _capture->SetMuted(true);
    _isRecording = false;
    // The state is taken out before the first return, so no outcome leaves anything behind for the
    // next recording.
    const bool isLost = std::exchange(_isLost, false);
    const std::optional<CaptureFormat> format = std::exchange(_audioFormat, std::nullopt);
    std::vector<uint8_t> audio = std::exchange(_packedAudio, {});
    // Cancelling is tested first, so a learner who cancels isn't told about the microphone as
    // well.
    if (cancel) return Fail("Recording cancelled");
    if (isLost && _hadNoMicrophone)
        return Fail("No microphone to record with", Localizor::Text("Session", "microphone.none"));
    if (isLost) return Fail("The microphone was lost while recording", Localizor::Text("Session", "microphone.lost"));
    if (!format) return Fail("Unable to determine AudioFormat");
    return MicrophoneCaptureRecordingResult::Success({std::move(audio), *format});
}

void MicrophoneCaptureNetwork::LogDeviceNotices() {
    Listen(_capture->OnStarted, [] {
        Log::Info("MicrophoneCaptureStart");
        AudioTrail::Add("MicrophoneCaptureStart, mic: " + MicrophoneName());
    });
    Listen(_capture->OnStopped, [] { AudioTrail::AddAndLog("MicrophoneCaptureStop"); });
    Listen(Audio::OnDeviceChanged, [] { AudioTrail::AddAndLog("OnAudioDeviceChanged"); });
    if (!Device::IS_IOS) return;
    AudioFixerIOS::RegisterForAudioRouteChangedCallbacks();
    Listen(AudioFixerIOS::OnAudioRouteChanged,
           [](const std::string& route) { AudioTrail::AddAndLog("OniOSAudioRouteChanged: " + route); });
}

void MicrophoneCaptureNetwork::HandleSamples(std::span<const float> samples, CaptureFormat format) {
    if (!_audioFormat) {
        AudioTrail::AddAndLog(fmt::format("Audio format: {} Hz, {} channels", format.sampleRate, format.channels));
        _audioFormat = format;
    }
    MicrophoneDataReceived.Raise(samples, format);
}

void MicrophoneCaptureNetwork::HandleMicrophoneLost() {
    // Outside a recording the test stops at its first half and leaves the lost flag alone; within
    // one, the exchange lets only the first loss through.
    if (!_isRecording || std::exchange(_isLost, true)) return;
    AudioTrail::AddAndLog("Recording without a microphone");
    // Posting keeps listeners from being called inside StartRecording. If recording 3 is lost but
    // recording 4 has begun when this runs, the counts differ and nothing is raised.
    Post([this, recording = _recordingCount] {
        if (_isRecording && recording == _recordingCount) OnRecordingLost.Raise();
    });
}

void MicrophoneCaptureNetwork::KeepPacket(std::span<const uint8_t> packet) {
    // The cast keeps the lowest byte of each shift, so a packet of 300 bytes is preceded by 44, 1,
    // 0, 0.
    for (const int shift : {0, 8, 16, 24}) _packedAudio.push_back(static_cast<uint8_t>(packet.size() >> shift));
    _packedAudio.insert(_packedAudio.end(), packet.begin(), packet.end());
}

}  // namespace Velquor
