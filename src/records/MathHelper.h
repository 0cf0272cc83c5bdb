#pragma once

// Easing and rounding that the app and the backend share. Everything is computed in 32 bits.

#include <cmath>

#include "records/wire/Record.h"

namespace VelquorShared::MathHelper {

constexpr float SmoothStart2(float t) {
    return t * t;
}

inline float SmoothStartN(float t, float n) {
    return std::pow(t, n);
}

constexpr float SmoothStop2(float t) {
    return 1 - SmoothStart2(1 - t);
}

inline float SmoothStopN(float t, float n) {
    return 1 - SmoothStartN(1 - t, n);
}

constexpr float Mix(float a, float b, float weightB) {
    return a + (b - a) * weightB;
}

inline float RoundUp(float number, int digits) {
    const auto scale = static_cast<float>(std::pow(10.0, digits));
    return std::ceil(scale * number) / scale;
}

/// The elevation of `to` as seen from `from`, in degrees. A point is anything with x, y and z, where y is up.
template <class Point>
float CalculateAngleFromGround(const Point& from, const Point& to) {
    constexpr float DEGREES_PER_RADIAN = 57.29578f;
    return std::atan2(to.y - from.y, std::hypot(from.x - to.x, from.z - to.z)) * DEGREES_PER_RADIAN;
}

}  // namespace VelquorShared::MathHelper
