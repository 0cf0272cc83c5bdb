#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Velquor {

struct Shake {
    enum class Mode { Full, Harmonic };

    float duration = 0.5f;
    Vec3 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// How many degrees a swing may stray from straight back. `Harmonic` strays to one side only.
    float randomness = 90;
    /// Rounds offsets to whole units.
    bool snapping = false;
    bool fadeOut = true;
    Mode mode = Mode::Full;
};

/// One random course of a shake. It begins and ends at zero.
class ShakePath {
public:
    explicit ShakePath(const Shake& shake);

    Vec3 OffsetAt(float progress) const;

private:
    std::vector<Vec3> _points;
    bool _snapping;
};

}  // namespace Velquor
