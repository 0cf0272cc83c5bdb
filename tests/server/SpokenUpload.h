/*
 * Resamples a recording to the voice encoder's rate and packs it for upload.
 */
#pragma once

#include "server/speech/Audio.h"
#include "support/OpusUpload.h"

namespace Velquor::Server {

inline std::string PackForUpload(const Audio& recording) {
    return Velquor::PackForUpload(recording.Resampled(VoiceEncoder::SAMPLE_RATE).samples);
}

}  // namespace Velquor::Server
