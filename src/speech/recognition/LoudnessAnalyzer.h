#pragma once

#include <span>

#include "engine/Engine.h"

namespace Velquor {

/// Follows the loudness of the learner's voice for the indicators. It decides nothing, and its average carries over
/// from one recording to the next.
class LoudnessAnalyzer : public Lifetime {
public:
    /// The mean absolute sample of the latest block, and a slowly moving average of that.
    Event<float, float> OnLoudnessAnalyzed;

protected:
    /// An empty block counts as silence.
    void AddBlock(std::span<const float> samples);

private:
    std::vector<float> loudnessSamples;
    std::vector<float> loudnessAverages;
};

}  // namespace Velquor
