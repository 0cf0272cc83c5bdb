#pragma once

#include <algorithm>
#include <cmath>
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

/// Writes 16-bit little-endian samples. Those outside -1..1 are clamped.
inline std::vector<uint8_t> FromSamples(std::span<const float> samples) {
    constexpr float LOUDEST = 32767;
    std::vector<uint8_t> bytes;
    bytes.reserve(samples.size() * 2);
    for (const float sample : samples) {
        const long value = std::lrint(std::clamp(sample, -1.f, 1.f) * LOUDEST);
        bytes.insert(bytes.end(), {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)});
    }
    return bytes;
}

}  // namespace Velquor::Pcm
