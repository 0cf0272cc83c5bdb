#pragma once

#include "engine/Engine.h"
#include "engine/core/VoiceEncoder.h"

namespace Velquor {

struct CaptureFormat {
    int sampleRate = 0;
    int channels = 0;

    bool operator==(const CaptureFormat&) const = default;
};

/// Keeps the microphone open while its object is active, and encodes what it hears while unmuted. Its events are raised
/// on the main thread, and their spans are valid during the call.
class VoiceCapture : public Component {
public:
    Event<> OnStarted;
    Event<> OnStopped;
    /// Every 20 ms, muted or not.
    Event<std::span<const float>, CaptureFormat> OnSamples;
    /// One Opus packet for the same 20 ms, while unmuted.
    Event<std::span<const uint8_t>> OnPacket;
    /// The microphone went away while this was active, muted or not. Nothing arrives until one comes back
    /// (`Microphone::OnAvailabilityChanged`), so a recording that spans this lacks that time.
    Event<> OnDeviceLost;

    /// It starts muted. The packets after each unmuting are a stream of their own.
    void SetMuted(bool muted);
    bool IsMuted() const { return !_encoder; }

private:
    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override;
    void HandleBlock(std::span<const float> samples);

    int bitrate = VoiceEncoder::BITRATE;

    std::shared_ptr<VoiceEncoder> _encoder;
};

}  // namespace Velquor
