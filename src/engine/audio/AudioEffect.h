#pragma once

#include <span>

namespace Velquor {

/// Signal processing on a bus, ahead of the bus's volume.
class AudioEffect {
public:
    virtual ~AudioEffect() = default;

    /// Changes one block of `AudioFormat::BLOCK_FRAMES` interleaved frames in place. Runs on the mixer thread, so it
    /// must not lock, allocate or log.
    virtual void Process(std::span<float> samples, int channels) = 0;
};

}  // namespace Velquor
