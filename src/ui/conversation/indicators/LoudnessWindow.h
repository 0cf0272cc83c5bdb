#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Gathers loudness reports, so that an indicator moves only a few times a second.
class LoudnessWindow {
public:
    void Restart() { *this = {}; }

    /// The mean of what was gathered, once `seconds` have passed. The next window begins with that.
    std::optional<float> Add(float loudness, float seconds) {
        _sum += loudness;
        ++_count;
        if (Clock::RealTime() - _startedAt < seconds) return std::nullopt;
        const float mean = _sum / static_cast<float>(_count);
        Restart();
        return mean;
    }

private:
    double _startedAt = Clock::RealTime();
    float _sum = 0;
    int _count = 0;
};

}  // namespace Velquor
