#pragma once

#include "records/city/City.h"
#include "records/city/CityWeatherInfoDto.h"

namespace Velquor {

/// Where an hour lies in the day and in the night. Hours count from midnight, so 18.5 is 18:30, and progress runs from
/// 0 to 1. Each twilight, which lasts twice `twilightDuration`, belongs to both the day and the night.
struct TimeOfDayDetails {
    TimeOfDayDetails() = default;
    TimeOfDayDetails(const VelquorShared::CityWeatherInfoDto& weather, DateTime time, float twilightHours);

    /// By sunrise and sunset alone.
    VelquorShared::PhaseOfDay Phase() const;

    float currentHour = 0;
    float sunriseHour = 0;
    float sunsetHour = 0;

    float startOfDay = 0;
    float endOfDay = 0;
    float dayDuration = 0;
    float elapsedDayTime = 0;
    float dayProgress = 0;

    float startOfNight = 0;
    float endOfNight = 0;
    float nightDuration = 0;
    float elapsedNightTime = 0;
    float nightProgress = 0;

    float twilightDuration = 0;
    /// 0 outside their twilight.
    float morningTwilightProgress = 0;
    float eveningTwilightProgress = 0;
};

/// Season, climate, weather and time of day of a city scene. `DynamicEnvironmentController` announces it.
struct EnvironmentInfo : TimeOfDayDetails {
    VelquorShared::CityGameDto cityInfo;
    VelquorShared::CityWeatherInfoDto weatherInfo;
    std::vector<VelquorShared::SeasonalEventGameDto> seasonalEvents;
    DateTime currentTime;
    VelquorShared::PhaseOfDay phaseOfDay{};
};

}  // namespace Velquor
