#pragma once

#include "engine/audio/capture/MicrophoneRing.h"
#include "speech/recognition/LoudnessAnalyzer.h"

namespace Velquor {

/// The loudness of what a ring has recorded since the previous call.
class AudioAnalyzer : public LoudnessAnalyzer {
public:
    void Analyze(int position, const MicrophoneRing& clip) {
        AddBlock(clip.Read(std::exchange(lastSample, position), position));
    }
    /// For a new ring, which starts at its beginning.
    void Rewind() { lastSample = 0; }

private:
    int lastSample = 0;
};

}  // namespace Velquor
