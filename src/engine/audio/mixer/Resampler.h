#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/audio/AudioFormat.h"

namespace Velquor {

/// Changes the rate of one channel, block by block, by windowed-sinc interpolation and without delaying it.
/// A step is the number of input samples per output sample.
class Resampler {
public:
    static constexpr int TAPS = 16;
    static constexpr int MAX_STEP = 4;
    /// The most input that one block can need.
    static constexpr int MAX_BLOCK_INPUT = AudioFormat::BLOCK_FRAMES * MAX_STEP + TAPS;

    /// Returns the rate if it can be converted to the mixer's, and throws `std::invalid_argument` if not.
    static int CheckedRate(int sampleRate);
    /// A whole signal at the mixer's rate.
    static std::vector<float> ToMixerRate(std::span<const float> samples, int sampleRate);

    /// How many input samples the next block takes.
    int InputNeeded(double step) const { return static_cast<int>(_phase + step * AudioFormat::BLOCK_FRAMES); }
    /// Makes one block. The samples of both input and output lie `stride` apart.
    void Process(const float* input, float* output, int stride, double step);
    /// Moves on by one block without making it.
    void Skip(double step);

private:
    std::array<float, TAPS> _history{};
    /// Starts where the middle of the kernel lies on the first input sample.
    double _phase = TAPS / 2.0 + 1;
};

}  // namespace Velquor
