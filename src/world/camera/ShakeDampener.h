#pragma once

#include <deque>

#include "engine/math/Math.h"

namespace Velquor {

/// Tells how much of the device's rotation to ignore because it has been shaken hard of late.
class ShakeDampener {
public:
    /// Takes the rotation of this frame and gives the dampening, 0 to 0.5.
    float Follow(Quat rotation);
    /// Forgets the shaking, but not the last rotation.
    void Calm();

private:
    struct Step {
        float degrees;
        double time;
    };

    std::deque<Step> _recentRotations;
    std::optional<Quat> _lastRotation;
    float _dampening = 0;
};

}  // namespace Velquor
