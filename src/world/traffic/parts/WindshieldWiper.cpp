/*
 * Builds an endless sequence of upstroke, downstroke and pause, timed by the chosen speed.
 */
#include "world/traffic/parts/WindshieldWiper.h"

namespace Velquor {
namespace {

/// In seconds.
struct Cycle {
    float up;
    float down;
    float pause;
};

// Indexed by `Speed`, so the order must match the enum. A slow cycle lasts 3.4 seconds in all, a
// fast one 0.7.
constexpr Cycle CYCLE_BY_SPEED[] = {{0.4f, 1, 2}, {0.3f, 0.8f, 0.2f}, {0.3f, 0.4f, 0}};

}  // namespace

VQ_REGISTER(WindshieldWiper);

void WindshieldWiper::InitializeWipers(Speed speed, bool carIsVisible) {
    const Cycle& cycle = CYCLE_BY_SPEED[static_cast<size_t>(speed)];
    // Only the Z angle is swung; X and Y stay as mounted.
    const Vec3 mounted = Self()->LocalEulerAngles();
    const auto swingTo = [&](float angle, float duration) {
        return Animate(Self(), Prop::LocalRotation, FromEuler({mounted.x, mounted.y, angle}), duration);
    };

    // A second call would otherwise leave two sequences turning the same wiper.
    _sequence.Kill();
    _sequence = NewSequence()
                    .Append(swingTo(upRotation, cycle.up))
                    .Append(swingTo(downRotation, cycle.down))
                    .AppendInterval(cycle.pause)
                    .SetLoops(Sequence::ENDLESS);
    if (!carIsVisible) _sequence.Pause();
}

}  // namespace Velquor
