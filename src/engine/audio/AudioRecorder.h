#pragma once

#include <string>
#include <vector>

#include "engine/flow/Lifetime.h"

namespace Velquor {

/// Keeps what the speakers would play while it exists. It hears the mixer only while that follows the clock.
class AudioRecorder : public Lifetime {
public:
    AudioRecorder();

    /// Interleaved stereo at `AudioFormat::SAMPLE_RATE`.
    const std::vector<float>& Samples() const { return _samples; }
    /// One side: 0 is left, 1 is right.
    std::vector<float> Channel(int channel) const;
    /// The mean of both sides. A mono sound in the middle comes out at its own level.
    std::vector<float> Mono() const;
    /// The bytes of a WAV file.
    void Clear() { _samples.clear(); }

private:
    std::vector<float> _samples;
};

}  // namespace Velquor
