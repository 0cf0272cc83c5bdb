/*
 * Reduces each block to its mean magnitude and averages those in two stages, so a long average
 * needs few stored numbers.
 */
#include "speech/recognition/LoudnessAnalyzer.h"

namespace Velquor {
namespace {

constexpr size_t BLOCKS_PER_AVERAGE = 241;
constexpr size_t AVERAGES_KEPT = 4;

float MeanMagnitude(std::span<const float> values) {
    double sum = 0;
    for (const float value : values) sum += std::abs(value);
    return values.empty() ? 0 : static_cast<float>(sum / static_cast<double>(values.size()));
}

}  // namespace

void LoudnessAnalyzer::AddBlock(std::span<const float> samples) {
    const float loudness = MeanMagnitude(samples);
    loudnessSamples.push_back(loudness);
    if (loudnessSamples.size() == BLOCKS_PER_AVERAGE) {
        loudnessAverages.push_back(MeanMagnitude(loudnessSamples));
        loudnessSamples.clear();
    }
    if (loudnessAverages.size() > AVERAGES_KEPT) loudnessAverages.erase(loudnessAverages.begin());
    // Until 241 blocks are in, the average covers those so far; afterwards it covers up to four
    // finished groups and leaves out the open one.
    OnLoudnessAnalyzed.Raise(loudness, MeanMagnitude(loudnessAverages.empty() ? loudnessSamples : loudnessAverages));
}

}  // namespace Velquor
