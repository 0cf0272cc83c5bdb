#pragma once

#include "engine/audio/SampledSound.h"

namespace Velquor {

/// A sound played slower or faster at its own pitch. Each playback stretches on the mixer thread with a stretcher of
/// its own, so it starts at once and touches no other speaker on the bus. Length and position count stretched time.
class PitchShifter : public Sound {
public:
    /// Throws `std::invalid_argument` for a rate at which speech could not be understood.
    PitchShifter(std::shared_ptr<const SampledSound> source, float rate);

    int SampleRate() const override { return _source->SampleRate(); }
    int64_t FrameCount() const override;
    /// It never loops.
    std::unique_ptr<SoundReader> Open(bool loop, int64_t firstFrame) override;

private:
    std::shared_ptr<const SampledSound> _source;
    double _rate;
};

}  // namespace Velquor
