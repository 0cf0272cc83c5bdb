#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Velquor::Pcm {

/// Reads 16-bit little-endian samples. An odd last byte is ignored.
inline std::vector<float> ToSamples(std::span<const uint8_t> bytes) {
    constexpr float FULL_SCALE = 32768;
    std::vector<float> samples(bytes.size() / 2);
    for (size_t index = 0; index < samples.size(); ++index) {
        samples[index] = static_cast<int16_t>(bytes[2 * index] | bytes[2 * index + 1] << 8) / FULL_SCALE;
    }
    return samples;
}

}  // namespace Velquor::Pcm
