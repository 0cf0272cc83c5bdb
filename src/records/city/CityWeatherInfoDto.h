#pragma once

#include "records/city/Climate.h"

namespace VelquorShared {

/// A city's weather and season at the time of the reply.
struct CityWeatherInfoDto {
    /// The weather service's code.
    int ConditionId = 0;
    std::string ConditionDescription;
    /// Sunrise and sunset are in the city's local time.
    DateTime SunriseTimeLocalized;
    DateTime SunsetTimeLocalized;
    /// In the units of `UnitSystem`.
    double Temperature = 0;
    VelquorShared::UnitSystem UnitSystem{};
    int Cloudiness = 0;
    int Humidity = 0;
    double WindSpeed = 0;
    int WindDegrees = 0;
    VelquorShared::SnowCoverage SnowCoverage{};
    double SnowVolumeAccumulated = 0;
    VelquorShared::ClimateZone ClimateZone{};
    ClimateSeason CurrentSeason{};

    WeatherCondition Condition = GetConditionFromOpenWeatherConditionId(ConditionId);
    double TemperatureCelsius = GetTemperatureCelsius(Temperature, UnitSystem);
    /// Such as "20°C".
    std::string TemperatureDisplay = GetTemperatureDisplayString(Temperature, UnitSystem);
    VelquorShared::WindSpeed WindLevel = SharedClimateHelper::GetWindSpeedLevel(WindSpeed);

    /// A mild, clear day, for when no weather is known.
    static CityWeatherInfoDto GetDefault(VelquorShared::ClimateZone climateZone, ClimateSeason defaultSeason);
    /// The default weather with sunrise and sunset at this very moment.
    static CityWeatherInfoDto GetDebugWeatherInfoDto(VelquorShared::SnowCoverage snowCoverage,
                                                     VelquorShared::ClimateZone climateZone,
                                                     ClimateSeason currentSeason);
    /// A copy whose derived members are computed anew.
    static CityWeatherInfoDto Clone(CityWeatherInfoDto source);

    static WeatherCondition GetConditionFromOpenWeatherConditionId(int code);
    static double GetTemperatureCelsius(double temperature, VelquorShared::UnitSystem unitSystem);
    static std::string GetTemperatureDisplayString(double temperature, VelquorShared::UnitSystem unitSystem);
    void Derive();

    VQ_MEMBERS(Condition, ConditionId, ConditionDescription, SunriseTimeLocalized, SunsetTimeLocalized, Temperature,
               TemperatureCelsius, TemperatureDisplay, UnitSystem, Cloudiness, Humidity, WindSpeed, WindLevel,
               WindDegrees, SnowCoverage, SnowVolumeAccumulated, ClimateZone, CurrentSeason);
    VQ_DERIVED(Condition, TemperatureCelsius, TemperatureDisplay, WindLevel);
};

}  // namespace VelquorShared
