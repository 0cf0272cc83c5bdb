#include "records/city/CityWeatherInfoDto.h"

#include "engine/core/NumberFormat.h"

namespace VelquorShared {
namespace {

using enum WeatherCondition;

constexpr int CLEAR_SKY_CODE = 800;
constexpr int CODES_PER_GROUP = 100;

// Looks up codes that need a finer condition than their group gives. No code appears in two sets,
// so the order of the rows does not affect the result.
std::optional<WeatherCondition> ConditionOfCode(int code) {
    static const std::pair<WeatherCondition, std::set<int>> codesByCondition[] = {
        {FewClouds, {801}},
        {Clouds, {802}},
        {BrokenClouds, {803, 804}},
        {ThunderstormRainLight, {200, 230}},
        {ThunderstormRainMedium, {201, 231}},
        {ThunderstormRainHeavy, {202, 232}},
        {RainMedium, {301, 311, 313, 321, 501, 520, 521}},
        {RainHeavy, {302, 312, 502, 503, 504, 522, 531}},
        {IcyRain, {511, 611, 612, 615, 616}},
        {SnowMedium, {601, 621}},
        {SnowHeavy, {602, 622}},
    };
    for (const auto& [condition, codes] : codesByCondition) {
        if (codes.contains(code)) return condition;
    }
    return std::nullopt;
}

// Gives the fallback for a whole group of codes. Group 8 has no case, so 800 reaches the default
// and becomes `Clear`, as does an unknown group.
WeatherCondition ConditionOfGroup(int group) {
    switch (group) {
        case 2: return Thunderstorm;
        case 3:
        case 5: return RainLight;
        case 6: return SnowLight;
        case 7: return Mist;
        default: return Clear;
    }
}

}  // namespace

// Members left out here keep their defaults, and the derived ones are computed from the values
// given, so `TemperatureDisplay` becomes "20°C" without a call to `Derive`.
CityWeatherInfoDto CityWeatherInfoDto::GetDefault(VelquorShared::ClimateZone climateZone, ClimateSeason defaultSeason) {
    const DateTime today = DateTime::UtcNow().Date();
    return {
        .ConditionId = CLEAR_SKY_CODE,
        .ConditionDescription = "clear sky",
        .SunriseTimeLocalized = today.AddHours(6),
        .SunsetTimeLocalized = today.AddHours(18),
        .Temperature = 20,
        .UnitSystem = UnitSystem::Metric,
        .Humidity = 50,
        .WindSpeed = 1,
        .WindDegrees = 60,
        .ClimateZone = climateZone,
        .CurrentSeason = defaultSeason,
    };
}

CityWeatherInfoDto CityWeatherInfoDto::GetDebugWeatherInfoDto(VelquorShared::SnowCoverage snowCoverage,
                                                              VelquorShared::ClimateZone climateZone,
                                                              ClimateSeason currentSeason) {
    CityWeatherInfoDto weather = GetDefault(climateZone, currentSeason);
    // One reading of the clock sets both members, so they are exactly equal; two readings could
    // differ.
    weather.SunriseTimeLocalized = weather.SunsetTimeLocalized = DateTime::UtcNow();
    // No derived member depends on the snow coverage or the sun times, so `Derive` is not needed
    // after these changes.
    weather.SnowCoverage = snowCoverage;
    return weather;
}

// `source` is taken by value, so `Derive` works on the copy that is returned.
CityWeatherInfoDto CityWeatherInfoDto::Clone(CityWeatherInfoDto source) {
    source.Derive();
    return source;
}

WeatherCondition CityWeatherInfoDto::GetConditionFromOpenWeatherConditionId(int code) {
    // The exact table goes first because it overrides the group: 511 gives `IcyRain` although
    // group 5 means `RainLight`, while 500 is not in the table and falls back to 500 / 100 = 5,
    // `RainLight`.
    return ConditionOfCode(code).value_or(ConditionOfGroup(code / CODES_PER_GROUP));
}

double CityWeatherInfoDto::GetTemperatureCelsius(double temperature, VelquorShared::UnitSystem unitSystem) {
    return unitSystem == UnitSystem::Metric ? temperature : SharedClimateHelper::FahrenheitToCelsius(temperature);
}

// The number is rounded but not converted, so it must already be in `unitSystem`: 68 with
// `Imperial` gives "68°F".
std::string CityWeatherInfoDto::GetTemperatureDisplayString(double temperature, VelquorShared::UnitSystem unitSystem) {
    using namespace Velquor::NumberFormat;
    return Shortest(RoundHalfToEven(temperature)) + (unitSystem == UnitSystem::Imperial ? "°F" : "°C");
}

// Each line reads only members that are not derived, so their order is free. Keep these formulas
// in step with the initialisers in the header.
void CityWeatherInfoDto::Derive() {
    Condition = GetConditionFromOpenWeatherConditionId(ConditionId);
    TemperatureCelsius = GetTemperatureCelsius(Temperature, UnitSystem);
    TemperatureDisplay = GetTemperatureDisplayString(Temperature, UnitSystem);
    WindLevel = SharedClimateHelper::GetWindSpeedLevel(WindSpeed);
}

}  // namespace VelquorShared
