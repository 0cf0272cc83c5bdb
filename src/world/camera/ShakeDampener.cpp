/*
 * Adds up how far the device has turned over the last 15 seconds and turns a large total into a
 * dampening factor. Follow expects one call per frame, as it moves the factor by the frame's time.
 */
#include "world/camera/ShakeDampener.h"

#include "engine/flow/Clock.h"

namespace Velquor {
namespace {

constexpr float ROTATION_TRACKING_WINDOW = 15;
constexpr float ROTATION_THRESHOLD = 600;
constexpr float MAX_DAMPENING = 0.5f;
constexpr float DAMPENING_RISE_RATE = 1;
constexpr float DAMPENING_RECOVERY_RATE = 0.1f;
constexpr float SMALLEST_STEP = 0.1f;
/// Rotations this close (the cosine of half their angle) are the same: below about 0.16 degrees.
constexpr float SAME_ROTATION = 0.999999f;

// A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
// keeps rounding from giving acos an invalid input.
float StepBetween(Quat rotation, Quat last) {
    const float cosine = std::min(std::abs(glm::dot(rotation, last)), 1.f);
    return cosine <= SAME_ROTATION ? 2 * std::acos(cosine) * RADIANS_TO_DEGREES : 0;
}

}  // namespace

float ShakeDampener::Follow(Quat rotation) {
    const float step = _lastRotation ? StepBetween(rotation, *_lastRotation) : 0;
    _lastRotation = rotation;
    if (step > SMALLEST_STEP) _recentRotations.push_back({step, Clock::Time()});
    while (!_recentRotations.empty() && Clock::Time() - _recentRotations.front().time > ROTATION_TRACKING_WINDOW)
        _recentRotations.pop_front();

    float total = 0;
    for (const Step& recent : _recentRotations) total += recent.degrees;
    // A total of 900 degrees is halfway from 600 to 1200, so the target is 0.25. Rising there from
    // 0 takes a quarter of a second, falling back 2.5 seconds.
    const float target = MAX_DAMPENING * InverseLerp(ROTATION_THRESHOLD, 2 * ROTATION_THRESHOLD, total);
    const float rate = target > _dampening ? DAMPENING_RISE_RATE : DAMPENING_RECOVERY_RATE;
    _dampening = MoveTowards(_dampening, target, rate * Clock::DeltaTime());
    return _dampening;
}

void ShakeDampener::Calm() {
    _recentRotations.clear();
    _dampening = 0;
}

}  // namespace Velquor
