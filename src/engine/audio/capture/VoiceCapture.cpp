#include "engine/audio/capture/VoiceCapture.h"

#include <opus.h>

#include "engine/audio/capture/Microphone.h"

namespace Velquor {
namespace {

/// Of 10. Higher ones gain little for speech, and the encoder runs on the main thread.
constexpr int COMPLEXITY = 4;
constexpr int MAX_PACKET_BYTES = 1275;

}  // namespace

VQ_REGISTER(VoiceCapture);

void VoiceCapture::Describe(Fields& fields) {
    VQ_FIELDS(fields, bitrate);
}

void VoiceCapture::Enabled() {
    Listen(Microphone::OnBlock, &VoiceCapture::HandleBlock);
    Listen(Microphone::OnAvailabilityChanged, [this](bool isAvailable) {
        if (!isAvailable) OnDeviceLost.Raise();
    });
    OnStarted.Raise();
}

void VoiceCapture::Disabled() {
    StopListening(Microphone::OnBlock);
    StopListening(Microphone::OnAvailabilityChanged);
    OnStopped.Raise();
}

void VoiceCapture::SetMuted(bool muted) {
    if (muted == IsMuted()) return;
    if (muted) return _encoder.reset();

    int error = OPUS_OK;
    OpusEncoder* encoder =
        opus_encoder_create(Microphone::SAMPLE_RATE, Microphone::CHANNELS, OPUS_APPLICATION_VOIP, &error);
    if (!encoder) throw std::runtime_error(fmt::format("Cannot create the voice encoder: {}", opus_strerror(error)));
    _encoder.reset(encoder, &opus_encoder_destroy);
    opus_encoder_ctl(encoder, OPUS_SET_BITRATE(bitrate));
    opus_encoder_ctl(encoder, OPUS_SET_COMPLEXITY(COMPLEXITY));
    opus_encoder_ctl(encoder, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
}

void VoiceCapture::HandleBlock(std::span<const float> samples) {
    const Ref<VoiceCapture> self = this;
    OnSamples.Raise(samples, {Microphone::SAMPLE_RATE, Microphone::CHANNELS});
    if (!self || IsMuted()) return;

    std::array<uint8_t, MAX_PACKET_BYTES> packet;
    const int size =
        opus_encode_float(_encoder.get(), samples.data(), Microphone::BLOCK_SAMPLES, packet.data(), MAX_PACKET_BYTES);
    if (size < 0) throw std::runtime_error(fmt::format("Cannot encode the voice: {}", opus_strerror(size)));
    OnPacket.Raise(std::span(packet).first(size));
}

}  // namespace Velquor
