/*
 * Passes each microphone block on as raw samples and, while an encoder exists, as an encoded
 * packet too. Enabling subscribes to the microphone and disabling unsubscribes, while muting only
 * drops or makes the encoder.
 */
#include "engine/audio/capture/VoiceCapture.h"

#include "engine/audio/capture/Microphone.h"

namespace Velquor {

static_assert(Microphone::SAMPLE_RATE == VoiceEncoder::SAMPLE_RATE && Microphone::CHANNELS == 1);
static_assert(Microphone::BLOCK_SAMPLES == VoiceEncoder::FRAME_SAMPLES);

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

    // A new encoder takes the bitrate as it is now, so a later change counts from the next
    // unmuting.
    _encoder = std::make_shared<VoiceEncoder>(bitrate);
}

void VoiceCapture::HandleBlock(std::span<const float> samples) {
    // A listener to OnSamples may destroy this component or mute it, so both are checked again
    // before the encoder is used.
    const Ref<VoiceCapture> self = this;
    OnSamples.Raise(samples, {Microphone::SAMPLE_RATE, Microphone::CHANNELS});
    if (!self || IsMuted()) return;

    OnPacket.Raise(_encoder->Encode(samples));
}

}  // namespace Velquor
