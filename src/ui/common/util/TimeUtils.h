#pragma once

#include "engine/core/DateTime.h"

/// Rounding to a multiple of a positive step.
namespace Velquor::TimeUtils {

inline DateTime RoundDown(DateTime time, TimeSpan step) {
    return time - TimeSpan::FromTicks(time.Ticks() % step.Ticks());
}

inline DateTime RoundUp(DateTime time, TimeSpan step) {
    const DateTime below = RoundDown(time, step);
    return below == time ? time : below + step;
}

/// An exact half goes down.
inline DateTime RoundToNearest(DateTime time, TimeSpan step) {
    const DateTime below = RoundDown(time, step);
    return (time - below).Ticks() > step.Ticks() / 2 ? below + step : below;
}

}  // namespace Velquor::TimeUtils
