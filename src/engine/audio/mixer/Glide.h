#pragma once

#include <cmath>

#include "engine/audio/AudioFormat.h"

namespace Velquor {

/// A factor that runs in a straight line across one block.
struct Ramp {
    float from;
    float to;

    float At(int frame) const { return from + (to - from) * static_cast<float>(frame) / AudioFormat::BLOCK_FRAMES; }
    bool IsSilent() const { return from == 0 && to == 0; }
    Ramp operator*(Ramp other) const { return {from * other.from, to * other.to}; }
};

/// Follows a value that the main thread sets once a frame, smoothly enough that its steps are not heard.
class Glide {
public:
    void JumpTo(float value) { _value = value; }

    /// The stretch that the next block covers.
    Ramp Towards(float target) {
        const float from = _value;
        _value = std::abs(target - from) < SNAP_DISTANCE ? target : from + (target - from) * SHARE_PER_BLOCK;
        return {from, _value};
    }

private:
    static constexpr float SHARE_PER_BLOCK = 0.35f;
    static constexpr float SNAP_DISTANCE = 1e-4f;

    float _value = 1;
};

}  // namespace Velquor
