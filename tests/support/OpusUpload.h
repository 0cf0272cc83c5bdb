#pragma once

#include <opus.h>

#include <span>
#include <string>

namespace Velquor {

/// Mono sound as the app uploads it: Opus packets of 20 ms, each after its length. The rate must be one of Opus's.
inline std::string PackForUpload(std::span<const int16_t> samples, int sampleRate) {
    constexpr int FRAMES_PER_SECOND = 50;
    constexpr int BITRATE = 24000;
    const int frame = sampleRate / FRAMES_PER_SECOND;
    OpusEncoder* encoder = opus_encoder_create(sampleRate, 1, OPUS_APPLICATION_VOIP, nullptr);
    opus_encoder_ctl(encoder, OPUS_SET_BITRATE(BITRATE));
    opus_encoder_ctl(encoder, OPUS_SET_COMPLEXITY(2));

    std::string upload;
    for (size_t start = 0; start + frame <= samples.size(); start += frame) {
        unsigned char packet[1500];
        const int32_t length = opus_encode(encoder, &samples[start], frame, packet, sizeof packet);
        upload.append(reinterpret_cast<const char*>(&length), sizeof length);
        upload.append(reinterpret_cast<const char*>(packet), length);
    }
    opus_encoder_destroy(encoder);
    return upload;
}

}  // namespace Velquor
