#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Velquor {

/// Changes the speed of mono sound and keeps its pitch, by waveform-similarity overlap-add: it copies the input grain
/// by grain and, once that has drifted too far from where the speed wants it, fades over to the most similar place
/// there. Only the constructor allocates.
class GrainStretcher {
public:
    /// The input must outlast this.
    GrainStretcher(std::span<const float> input, int sampleRate, double speed, int64_t firstOutputFrame = 0);

    /// The next piece of output, valid until the next call. Silence follows the input.
    std::span<const float> SynthesiseGrain();

private:
    float InputAt(int64_t position) const;
    int64_t MostSimilarStart(int64_t from, int64_t to, int step) const;
    float Similarity(int64_t start, int step) const;

    std::span<const float> _input;
    double _speed;
    int _tolerance;
    int _coarseStep;
    std::vector<float> _grain;
    int64_t _outputPosition;
    /// Where the previous grain would go on.
    int64_t _inputPosition;
};

}  // namespace Velquor
