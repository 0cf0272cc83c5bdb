/*
 * Makes up a city's weather for a day without storing anything: each draw depends only on the
 * city, the day and its purpose, so asking again gives the same answer. The time of year sets the
 * temperature, a draw and the temperature choose between dry, rainy and snowy conditions, and the
 * latitude sets the hours of light.
 */
#include "server/progress/Weather.h"

#include <cmath>
#include <numbers>
#include <span>

#include "server/progress/Calendar.h"
#include "server/progress/Chance.h"

namespace Velquor::Server {
namespace {

constexpr double DAYS_PER_YEAR = 365.25;
constexpr int COLDEST_DAY = 15;
// Counted back from the new year, so about 21 December.
constexpr int SHORTEST_DAY = -10;
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
constexpr double AXIAL_TILT = 23.44 * RADIANS_PER_DEGREE;
// Sunrise and sunset lie equally far from this hour.
constexpr double NOON_HOUR = 13;
constexpr double CELSIUS_SPREAD = 8;
constexpr double SNOW_BELOW_CELSIUS = 1;
constexpr double STRONGEST_WIND = 12;
constexpr int OCTOBER = 10;
constexpr int FIRST_DAY_OF_HALLOWEEN = 24;

// The numbers feed Chance, so reordering them would change the weather of days already shown.
enum Draw { Warmth, Wetness, Sky, Wind, Direction };

struct Condition {
    int id;
    const char* description;
    int cloudiness;
    int humidity;
    SnowCoverage snow = SnowCoverage::None;
};

// Each from the likeliest to the rarest.
constexpr Condition DRY[] = {{800, "clear sky", 0, 35},
                             {801, "few clouds", 20, 45},
                             {802, "scattered clouds", 40, 55},
                             {803, "broken clouds", 70, 65}};
constexpr Condition RAINY[] = {{500, "light rain", 80, 80},
                               {501, "moderate rain", 90, 88},
                               {741, "fog", 90, 98},
                               {201, "thunderstorm with rain", 100, 92}};
constexpr Condition SNOWY[] = {{600, "light snow", 80, 75, SnowCoverage::Light},
                               {601, "snow", 95, 85, SnowCoverage::Moderate},
                               {602, "heavy snow", 100, 90, SnowCoverage::Heavy}};

// Squaring favours the front: of four conditions the first is taken for a chance below 0.5, the
// last only from about 0.87. The chance must stay below 1 to keep the index in range.
const Condition& Choose(std::span<const Condition> conditions, double chance) {
    return conditions[static_cast<size_t>(chance * chance * static_cast<double>(conditions.size()))];
}

/// -1 on the given day of the year, and 1 half a year later.
double YearlyWave(DateTime date, int lowestDay) {
    return -std::cos(2 * std::numbers::pi * (date.DayOfYear() - lowestDay) / DAYS_PER_YEAR);
}

double HoursFromNoonToSunset(const City& city, DateTime date) {
    const double declination = AXIAL_TILT * YearlyWave(date, SHORTEST_DAY);
    const double cosine = -std::tan(city.latitude * RADIANS_PER_DEGREE) * std::tan(declination);
    // The limits keep the arc cosine defined near the poles, where the sun may not rise or set.
    // Half a day of light thus stays between about 1.7 and 10.3 hours; at the equator it is 6.
    return 12 * std::acos(std::clamp(cosine, -0.9, 0.9)) / std::numbers::pi;
}

ClimateSeason SeasonOf(DateTime date) {
    using enum ClimateSeason;
    constexpr ClimateSeason BY_QUARTER[] = {Winter, Spring, Summer, Autumn};
    // The remainder turns December into 0 and so joins it to January and February.
    return BY_QUARTER[date.Month() % 12 / 3];
}

}  // namespace

CityWeatherInfoDto Weather::On(const City& city, int day) {
    const auto draw = [&](Draw what) { return Chance(city.id, day, what); };
    const DateTime date = Calendar::StartOfDay(day);
    const double usual = std::lerp(city.winterCelsius, city.summerCelsius, (YearlyWave(date, COLDEST_DAY) + 1) / 2);
    // Up to 4 degrees either side of the usual. It is rounded before the test for snow, which
    // therefore begins at 0.
    const double celsius = std::round(usual + (draw(Warmth) - 0.5) * CELSIUS_SPREAD);

    std::span<const Condition> possible = DRY;
    if (draw(Wetness) < city.shareOfWetDays) possible = RAINY;
    // The same draw as above, not a new one, so cold turns rainy days into snowy ones without
    // adding wet days.
    if (draw(Wetness) < city.shareOfWetDays && celsius < SNOW_BELOW_CELSIUS) possible = SNOWY;
    const Condition& condition = Choose(possible, draw(Sky));
    const double minutesOfLight = std::round(HoursFromNoonToSunset(city, date) * 60);
    // The wind draw is squared to make calm days common: 0.5 gives 3 out of 12.
    return {
        .ConditionId = condition.id,
        .ConditionDescription = condition.description,
        .SunriseTimeLocalized = date.AddHours(NOON_HOUR).AddMinutes(-minutesOfLight),
        .SunsetTimeLocalized = date.AddHours(NOON_HOUR).AddMinutes(minutesOfLight),
        .Temperature = city.units == UnitSystem::Metric ? celsius : SharedClimateHelper::CelsiusToFahrenheit(celsius),
        .UnitSystem = city.units,
        .Cloudiness = condition.cloudiness,
        .Humidity = condition.humidity,
        .WindSpeed = std::round(draw(Wind) * draw(Wind) * STRONGEST_WIND),
        .WindDegrees = static_cast<int>(draw(Direction) * 360),
        .SnowCoverage = condition.snow,
        .ClimateZone = city.climate,
        .CurrentSeason = SeasonOf(date)};
}

std::vector<SeasonalEventGameDto> Weather::EventsOn(int day) {
    const DateTime date = Calendar::StartOfDay(day);
    // Lasts from the 24th to the end of October, in any city.
    if (date.Month() != OCTOBER || date.Day() < FIRST_DAY_OF_HALLOWEEN) return {};
    return {{SeasonalEventGameDto::HALLOWEEN}};
}

}  // namespace Velquor::Server
