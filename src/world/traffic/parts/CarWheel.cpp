/*
 * Turns a wheel by the car's speed, backwards if it is mounted the other way round.
 */
#include "world/traffic/parts/CarWheel.h"

namespace Velquor {
namespace {

constexpr float FLIPPED_YAW = 180;
constexpr float YAW_TOLERANCE = 0.1f;

}  // namespace

VQ_REGISTER(CarWheel);

void CarWheel::FirstFrame() {
    _isFlipped = std::abs(Self()->LocalEulerAngles().y - FLIPPED_YAW) < YAW_TOLERANCE;
}

void CarWheel::Rotate(float moveSpeed) {
    // At 10 metres a second, a multiplier of 100 and a frame of 0.02 seconds, this is 20 degrees.
    const float degrees = wheelRotationMultiplier * moveSpeed * Clock::DeltaTime();
    Self()->Rotate({_isFlipped ? -degrees : degrees, 0, 0});
}

}  // namespace Velquor
