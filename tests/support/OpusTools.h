#pragma once

// The reference encoder and decoder, `opusenc` and `opusdec`. Both throw when the program fails.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Velquor::OpusTools {

/// The bytes of an Ogg Opus file with these mono samples in every channel.
std::vector<uint8_t> Encode(std::span<const float> samples, int sampleRate, int channels = 1,
                            std::string_view options = "");
/// The bytes of an Ogg Opus file in stereo, from two signals of the same length.
std::vector<uint8_t> Encode(std::span<const float> left, std::span<const float> right, int sampleRate,
                            std::string_view options = "");
/// Mono, at 48,000 Hz.
std::vector<float> Decode(std::span<const uint8_t> file);

}  // namespace Velquor::OpusTools
