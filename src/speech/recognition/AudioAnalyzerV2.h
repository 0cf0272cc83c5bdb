#pragma once

#include "engine/audio/capture/VoiceCapture.h"
#include "speech/recognition/LoudnessAnalyzer.h"

namespace Velquor {

/// The loudness of captured blocks.
class AudioAnalyzerV2 : public LoudnessAnalyzer {
public:
    /// A block without a whole frame is skipped.
    void Analyze(std::span<const float> samples, CaptureFormat format) {
        const size_t frames = format.channels > 0 ? samples.size() / format.channels : 0;
        if (frames > 0) AddBlock(samples.first(frames * format.channels));
    }
};

}  // namespace Velquor
