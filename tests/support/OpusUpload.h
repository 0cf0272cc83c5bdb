#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/VoiceEncoder.h"

namespace Velquor {

/// Mono sound at `VoiceEncoder::SAMPLE_RATE` as the app uploads it: its encoder's packets, each after its length. A
/// last part shorter than a frame is left out, as the app sends whole frames only.
inline std::string PackForUpload(std::span<const int16_t> samples) {
    constexpr float FULL_SCALE = 32768;
    constexpr size_t FRAME = VoiceEncoder::FRAME_SAMPLES;
    VoiceEncoder encoder;
    std::vector<float> frame(FRAME);
    std::string upload;
    for (size_t start = 0; start + FRAME <= samples.size(); start += FRAME) {
        for (size_t index = 0; index < FRAME; ++index) frame[index] = samples[start + index] / FULL_SCALE;
        const std::span<const uint8_t> packet = encoder.Encode(frame);
        const auto length = static_cast<int32_t>(packet.size());
        upload.append(reinterpret_cast<const char*>(&length), sizeof length);
        upload.append(reinterpret_cast<const char*>(packet.data()), packet.size());
    }
    return upload;
}

}  // namespace Velquor
