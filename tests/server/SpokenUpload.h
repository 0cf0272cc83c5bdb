#pragma once

#include <opus.h>

#include "server/speech/Audio.h"

namespace Velquor::Server {

/// A recording as the app uploads it: Opus packets of 20 ms, each after its length.
inline std::string PackForUpload(const Audio& recording) {
    constexpr int FRAME = 960;
    constexpr int BITRATE = 24000;
    const Audio audio = recording.Resampled(Audio::OPUS_RATE);
    OpusEncoder* encoder = opus_encoder_create(Audio::OPUS_RATE, 1, OPUS_APPLICATION_VOIP, nullptr);
    opus_encoder_ctl(encoder, OPUS_SET_BITRATE(BITRATE));
    opus_encoder_ctl(encoder, OPUS_SET_COMPLEXITY(2));

    std::string upload;
    for (size_t start = 0; start + FRAME <= audio.samples.size(); start += FRAME) {
        unsigned char packet[1500];
        const int32_t length = opus_encode(encoder, &audio.samples[start], FRAME, packet, sizeof packet);
        upload.append(reinterpret_cast<const char*>(&length), sizeof length);
        upload.append(reinterpret_cast<const char*>(packet), length);
    }
    opus_encoder_destroy(encoder);
    return upload;
}

}  // namespace Velquor::Server
