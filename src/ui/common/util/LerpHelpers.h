/*
 * Easing curves for a progress from 0 to 1, and a linear blend. The start curves begin slowly; the
 * stop curves are the same ones turned round, so they end slowly.
 */
#pragma once

#include <cmath>

namespace Velquor::LerpHelpers {

inline float SmoothStartN(float t, float n) {
    return std::pow(t, n);
}

inline float SmoothStopN(float t, float n) {
    return 1 - SmoothStartN(1 - t, n);
}

constexpr float SmoothStart2(float t) {
    return t * t;
}

// A progress of 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
constexpr float SmoothStop2(float t) {
    return 1 - SmoothStart2(1 - t);
}

// The weight is not clamped: 0 gives `a`, 1 gives `b`, and a weight beyond these goes past them.
constexpr float Mix(float a, float b, float weightB) {
    return a + (b - a) * weightB;
}

}  // namespace Velquor::LerpHelpers
