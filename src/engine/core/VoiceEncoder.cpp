/*
 * Wraps one Opus encoder, set up for speech at construction and then fed frame by frame. The
 * encoder carries state from one frame to the next, so frames must come in the order they were
 * spoken.
 */
#include "engine/core/VoiceEncoder.h"

#include <fmt/format.h>
#include <opus.h>

#include <stdexcept>

namespace Velquor {
namespace {

/// Of 10. Higher ones gain little for speech, and the app encodes on its main thread.
constexpr int COMPLEXITY = 4;

OpusEncoder* CreateEncoder() {
    int error = OPUS_OK;
    OpusEncoder* encoder = opus_encoder_create(VoiceEncoder::SAMPLE_RATE, 1, OPUS_APPLICATION_VOIP, &error);
    if (!encoder) throw std::runtime_error(fmt::format("Cannot create the voice encoder: {}", opus_strerror(error)));
    return encoder;
}

}  // namespace

VoiceEncoder::VoiceEncoder(int bitrate) : _encoder(CreateEncoder(), &opus_encoder_destroy) {
    opus_encoder_ctl(_encoder.get(), OPUS_SET_BITRATE(bitrate));
    opus_encoder_ctl(_encoder.get(), OPUS_SET_COMPLEXITY(COMPLEXITY));
    opus_encoder_ctl(_encoder.get(), OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
}

std::span<const uint8_t> VoiceEncoder::Encode(std::span<const float> frame) {
    // A frame is 48000 / 50 = 960 samples; the check also keeps Opus from reading past a shorter
    // span.
    if (frame.size() != FRAME_SAMPLES) throw std::runtime_error("A voice frame is 20 ms long");
    const int size = opus_encode_float(_encoder.get(), frame.data(), FRAME_SAMPLES, _packet.data(), MAX_PACKET_BYTES);
    if (size < 0) throw std::runtime_error(fmt::format("Cannot encode the voice: {}", opus_strerror(size)));
    // A view into `_packet`, which the next call overwrites, so a caller that keeps packets must
    // copy them.
    return std::span(_packet).first(size);
}

}  // namespace Velquor
