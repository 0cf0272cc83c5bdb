/*
 * Defines the vocabulary for climate, weather and units that the city records share, with helpers
 * for wind levels and temperatures.
 */
#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

VQ_ENUM(ClimateZone, Temperate, Mediterranean, Rainforest, Savanna, Boreal, Subarctic, Desert, SemiArid);
VQ_ENUM(ClimateSeason, Spring, Summer, Autumn, Winter, Dry, Wet);
// A new value also needs a row or case in the lookup in CityWeatherInfoDto.cpp, or no weather code
// will lead to it.
VQ_ENUM(WeatherCondition, Clear, FewClouds, Clouds, BrokenClouds, RainLight, RainMedium, RainHeavy, Thunderstorm,
        ThunderstormRainLight, ThunderstormRainMedium, ThunderstormRainHeavy, IcyRain, SnowLight, SnowMedium, SnowHeavy,
        Mist);
VQ_ENUM(WindSpeed, Calm, Light, Moderate, Strong);
VQ_ENUM(SnowCoverage, None, Light, Moderate, Heavy);
VQ_ENUM(PhaseOfDay, Morning, Midday, Afternoon, Evening, Night);
VQ_ENUM(UnitSystem, Metric, Imperial);

namespace SharedClimateHelper {

/// The speeds at which the wind stops being calm, becomes moderate and becomes strong.
inline constexpr float WindThresholdCalm = 3;
// The three limits must stay in rising order, since `GetWindSpeedLevel` returns at the first one
// that exceeds the speed.
inline constexpr float WindThresholdModerate = 10;
inline constexpr float WindThresholdStrong = 20;

WindSpeed GetWindSpeedLevel(double windSpeed);
double FahrenheitToCelsius(double fahrenheit);
double CelsiusToFahrenheit(double celsius);

}  // namespace SharedClimateHelper

}  // namespace VelquorShared
