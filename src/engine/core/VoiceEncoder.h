#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

struct OpusEncoder;

namespace Velquor {

/// The learner's voice as the app sends it: mono at 48 kHz, one Opus packet for each 20 ms. Every packet after the
/// encoder's creation belongs to one stream.
class VoiceEncoder {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int FRAME_SAMPLES = SAMPLE_RATE / 50;
    static constexpr int BITRATE = 32000;
    static constexpr int MAX_PACKET_BYTES = 1275;

    /// Throws `std::runtime_error` when Opus refuses.
    explicit VoiceEncoder(int bitrate = BITRATE);

    /// One frame of `FRAME_SAMPLES` samples in -1..1. The packet is valid until the next call. Throws
    /// `std::runtime_error` when Opus refuses.
    std::span<const uint8_t> Encode(std::span<const float> frame);

private:
    std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> _encoder;
    std::array<uint8_t, MAX_PACKET_BYTES> _packet{};
};

}  // namespace Velquor
