/*
 * Plays audio faster or slower while keeping its pitch, one short grain per call. _outputPosition
 * counts the frames produced, and _inputPosition marks where the last grain would continue in the
 * input. Once the two drift too far apart for the speed, the next grain crossfades to a
 * similar-sounding place nearer the target. The input is only viewed and must outlive the
 * stretcher, and each returned grain is overwritten by the next call.
 */
#include "speech/audio/GrainStretcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velquor {
namespace {

// Both a grain and the searched range must hold a period of the deepest voice.
constexpr double GRAIN_SECONDS = 0.015;
constexpr double TOLERANCE_SECONDS = 0.008;
/// The first search looks at this many samples a second, which is enough to line up a voice's lower harmonics.
constexpr int COARSE_RATE = 8000;
// Keeps the division in Similarity from being by zero when a candidate is all silence.
constexpr float SILENT_ENERGY = 1e-9f;

float SmoothStep(float progress) {
    return progress * progress * (3 - 2 * progress);
}

}  // namespace

// At 48000 Hz this gives a tolerance of 384 frames, a coarse step of 6 and grains of 720.
GrainStretcher::GrainStretcher(std::span<const float> input, int sampleRate, double speed, int64_t firstOutputFrame)
    : _input(input),
      _speed(speed),
      _tolerance(static_cast<int>(TOLERANCE_SECONDS * sampleRate)),
      _coarseStep(std::max(1, sampleRate / COARSE_RATE)),
      _grain(static_cast<size_t>(GRAIN_SECONDS * sampleRate)),
      _outputPosition(firstOutputFrame),
      _inputPosition(std::llround(static_cast<double>(firstOutputFrame) * speed)) {}

std::span<const float> GrainStretcher::SynthesiseGrain() {
    const int64_t wanted = std::llround(static_cast<double>(_outputPosition) * _speed);
    int64_t start = _inputPosition;
    // At speed 1.5 and 48000 Hz, the second grain is 1080 - 720 = 360 frames behind and simply
    // continues; the third is 720 behind and jumps.
    if (std::abs(start - wanted) > _tolerance) {
        start = MostSimilarStart(wanted - _tolerance, wanted + _tolerance, _coarseStep);
        // Refines the coarse hit to a single sample, which costs far less than searching the whole
        // range at that step.
        start = MostSimilarStart(start - _coarseStep, start + _coarseStep, 1);
    }

    const int64_t length = std::ssize(_grain);
    for (int64_t index = 0; index < length; ++index) {
        // The weight starts at 0, so the grain begins exactly where the last one left off. Without
        // a jump both sides are equal and the input passes through unchanged.
        const float weight = SmoothStep(static_cast<float>(index) / static_cast<float>(length));
        const float continued = InputAt(_inputPosition + index);
        _grain[index] = continued + (InputAt(start + index) - continued) * weight;
    }
    _inputPosition = start + length;
    _outputPosition += length;
    return _grain;
}

float GrainStretcher::InputAt(int64_t position) const {
    // Positions before the start or past the end read as silence, so searches near the edges need
    // no limits.
    return position >= 0 && position < std::ssize(_input) ? _input[position] : 0;
}

int64_t GrainStretcher::MostSimilarStart(int64_t from, int64_t to, int step) const {
    int64_t best = from;
    float bestSimilarity = std::numeric_limits<float>::lowest();
    for (int64_t start = from; start <= to; start += step) {
        const float similarity = Similarity(start, step);
        // On a tie the earliest candidate stays.
        if (similarity <= bestSimilarity) continue;
        best = start;
        bestSimilarity = similarity;
    }
    return best;
}

float GrainStretcher::Similarity(int64_t start, int step) const {
    float correlation = 0;
    float energy = SILENT_ENERGY;
    for (int64_t index = 0; index < std::ssize(_grain); index += step) {
        const float sample = InputAt(start + index);
        correlation += sample * InputAt(_inputPosition + index);
        energy += sample * sample;
    }
    // Dividing by the candidate's energy stops loud passages from winning by volume alone. The
    // continuation's energy is the same for all candidates, so leaving it out does not change
    // their ranking.
    return correlation / std::sqrt(energy);
}

}  // namespace Velquor
