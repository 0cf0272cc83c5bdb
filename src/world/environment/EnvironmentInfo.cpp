/*
 * Derives the day, the night and both twilights from a record's sunrise and sunset and a given
 * time. The constructor fills the fields in order of dependence, and `Phase` then reads only the
 * current, sunrise and sunset hours.
 */
#include "world/environment/EnvironmentInfo.h"

#include "engine/math/Math.h"

namespace Velquor {
namespace {

constexpr float HOURS_PER_DAY = 24;
constexpr float MINUTES_PER_HOUR = 60;

// Date and seconds are dropped: 18:30:59 gives 18.5.
float HourOf(DateTime time) {
    return static_cast<float>(time.Hour()) + static_cast<float>(time.Minute()) / MINUTES_PER_HOUR;
}

float ProgressWithin(float start, float end, float hour) {
    // A finished span reads as 0, like one that has not begun. Callers must compare hours
    // themselves to tell the two apart.
    return hour > end ? 0 : InverseLerp(start, end, hour);
}

}  // namespace

TimeOfDayDetails::TimeOfDayDetails(const VelquorShared::CityWeatherInfoDto& weather, DateTime time,
                                   float twilightHours) {
    currentHour = HourOf(time);
    sunriseHour = HourOf(weather.SunriseTimeLocalized);
    sunsetHour = HourOf(weather.SunsetTimeLocalized);
    twilightDuration = twilightHours;

    startOfDay = sunriseHour - twilightDuration;
    endOfDay = sunsetHour + twilightDuration;
    dayDuration = endOfDay - startOfDay;
    elapsedDayTime = currentHour - startOfDay;
    dayProgress = InverseLerp(0, dayDuration, elapsedDayTime);

    startOfNight = sunsetHour - twilightDuration;
    endOfNight = sunriseHour + twilightDuration;
    // The night crosses midnight, so its end counts as an hour of the next day. With sunrise 6,
    // sunset 18 and twilight 0.5 it runs from 17.5 to 30.5, which is 13 hours. At 2:00 the hour
    // becomes 26, 8.5 hours have passed and progress is about 0.65.
    nightDuration = endOfNight + HOURS_PER_DAY - startOfNight;
    elapsedNightTime = (currentHour < startOfNight ? currentHour + HOURS_PER_DAY : currentHour) - startOfNight;
    nightProgress = InverseLerp(0, nightDuration, elapsedNightTime);

    morningTwilightProgress = ProgressWithin(startOfDay, endOfNight, currentHour);
    eveningTwilightProgress = ProgressWithin(startOfNight, endOfDay, currentHour);
}

VelquorShared::PhaseOfDay TimeOfDayDetails::Phase() const {
    using enum VelquorShared::PhaseOfDay;
    if (currentHour < sunriseHour || currentHour >= sunsetHour) return Night;

    // Noon is the midpoint between sunrise and sunset, not 12:00. For 6 and 18, morning ends at 9,
    // midday at 12, afternoon at 15 and evening at 18. The hour of sunrise is already morning, and
    // that of sunset already night.
    const float noon = sunriseHour + (sunsetHour - sunriseHour) / 2;
    if (currentHour < (sunriseHour + noon) / 2) return Morning;
    if (currentHour < noon) return Midday;
    return currentHour < (sunsetHour + noon) / 2 ? Afternoon : Evening;
}

}  // namespace Velquor
