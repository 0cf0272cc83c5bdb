#pragma once

#include <span>
#include <vector>

#include "engine/audio/Sound.h"

namespace Velquor {

/// Mono samples in memory, at any rate. It can be made on any thread and is ready at once.
class SampledSound : public Sound {
public:
    /// Throws `std::invalid_argument` for a rate that the mixer cannot play.
    SampledSound(std::vector<float> samples, int sampleRate);

    std::span<const float> Samples() const { return _samples; }
    int SampleRate() const override { return _sampleRate; }
    int64_t FrameCount() const override { return std::ssize(_samples); }
    std::unique_ptr<SoundReader> Open(bool loop, int64_t firstFrame) override;

private:
    std::vector<float> _samples;
    int _sampleRate;
};

}  // namespace Velquor
