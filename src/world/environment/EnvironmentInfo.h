#pragma once

#include "records/city/City.h"
#include "records/city/CityWeatherInfoDto.h"

namespace Velquor {

/// Season, climate, weather and time of day of a city scene. `DynamicEnvironmentController` announces it.
struct EnvironmentInfo {
    VelquorShared::CityWeatherInfoDto weatherInfo;
    std::vector<VelquorShared::SeasonalEventGameDto> seasonalEvents;
    VelquorShared::PhaseOfDay phaseOfDay{};
};

}  // namespace Velquor
