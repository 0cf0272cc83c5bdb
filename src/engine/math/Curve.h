#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace Velquor {

/// A smooth function through keys that never overshoots them and is flat beyond its ends.
/// Authored as "time value, time value, ...".
struct Curve {
    struct Key {
        float time;
        float value;
    };

    /// In rising order of time.
    std::vector<Key> keys;

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};

/// Colours blended linearly between stops. Authored as "time colour, time colour, ...".
struct Gradient {
    struct Stop {
        float time;
        Color color;
    };

    /// In rising order of time.
    std::vector<Stop> stops;

    /// White for a gradient without stops.
    Color Evaluate(float time) const;
};

}  // namespace Velquor
