#pragma once

// The learner's time, and short forms of clock times and dates. Offsets are whole hours from UTC. Main thread.

#include "engine/core/DateTime.h"
#include "records/city/City.h"

namespace Velquor::TimeHelper {

/// The profile's once it is loaded, and the device's before.
int GetTimeZoneOffset();
DateTime GetCurrentTime(int timeZoneOffset = GetTimeZoneOffset());

/// 14.75 for a quarter to three in the afternoon.
float GetTimeHours(DateTime time);
/// Monday is 0.
int GetDayOfWeekStartWithMonday(DateTime date);

/// That of the interface's locale.
const Culture& GetCurrentCultureInfo();
bool IsMonthFirst(const Culture& culture);

std::string GetWeekdayShortString(DayOfWeek weekDay, std::string_view originLanguageCode);
/// "09:05" or "9:05 AM".
std::string GetTimeTextForTimeSystem(DateTime timestamp, VelquorShared::TimeSystem timeSystem, int timeZoneOffset);
/// "01/05", or "01/05/24" for another year than the current one.
std::string FormatDateToSpecificShortForm(DateTime date, DateTime currentDate,
                                          const Culture& culture = GetCurrentCultureInfo(),
                                          bool includeYearIfDifferent = true);

}  // namespace Velquor::TimeHelper
