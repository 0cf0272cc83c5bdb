#pragma once

#include "engine/core/DateTime.h"

namespace Velquor::Server {

/// Days and weeks as numbers, counted from 1970. A week begins on Monday.
namespace Calendar {

constexpr int DAYS_PER_WEEK = 7;
/// 1970 began on a Thursday.
constexpr int FIRST_WEEKDAY = 3;

inline DateTime StartOfDay(int day) {
    return DateTime(1970, 1, 1).AddDays(day);
}

inline int DayOf(DateTime time) {
    return (time.Date() - StartOfDay(0)).Days();
}

inline int WeekOf(DateTime time) {
    return (DayOf(time) + FIRST_WEEKDAY) / DAYS_PER_WEEK;
}

inline DateTime StartOfWeek(int week) {
    return StartOfDay(week * DAYS_PER_WEEK - FIRST_WEEKDAY).AsUtc();
}

}  // namespace Calendar

}  // namespace Velquor::Server
