/*
 * Shows one weather icon out of a day and night pair for each condition. KINDS ties a condition to
 * the field names of its pair, and its index is also the index into the icons. Describe fills the
 * pairs through that table and Initialize finds them through it, so both follow the same order.
 */
#include "ui/common/badges/places/WeatherIconUI.h"

#include "services/localization/TimeHelper.h"

namespace Velquor {
namespace {

struct Kind {
    WeatherCondition condition;
    const char* fieldNames;
};

// Clear must stay first, because IndexOf returns 0 for a condition that is not listed. In each
// string the day name comes before the night name, as Describe passes the objects in that order.
constexpr Kind KINDS[] = {
    {WeatherCondition::Clear, "clearSkyDay, clearSkyNight"},
    {WeatherCondition::FewClouds, "fewCloudsDay, fewCloudsNight"},
    {WeatherCondition::Clouds, "cloudsDay, cloudsNight"},
    {WeatherCondition::BrokenClouds, "brokenCloudsDay, brokenCloudsNight"},
    {WeatherCondition::RainLight, "rainLightDay, rainLightNight"},
    {WeatherCondition::RainMedium, "rainMediumDay, rainMediumNight"},
    {WeatherCondition::RainHeavy, "rainHeavyDay, rainHeavyNight"},
    {WeatherCondition::IcyRain, "rainIcyDay, rainIcyNight"},
    {WeatherCondition::Thunderstorm, "thunderstormDay, thunderstormNight"},
    {WeatherCondition::ThunderstormRainLight, "thunderstormLightRainDay, thunderstormLightRainNight"},
    {WeatherCondition::ThunderstormRainMedium, "thunderstormRainDay, thunderstormRainNight"},
    {WeatherCondition::SnowLight, "snowLightDay, snowLightNight"},
    {WeatherCondition::SnowMedium, "snowMediumDay, snowMediumNight"},
    {WeatherCondition::SnowHeavy, "snowHeavyDay, snowHeavyNight"},
    {WeatherCondition::Mist, "mistDay, mistNight"},
};

/// An unknown condition counts as a clear sky.
size_t IndexOf(WeatherCondition condition) {
    // Heavy rain with thunder has no pair of its own and shares the medium one.
    if (condition == WeatherCondition::ThunderstormRainHeavy) condition = WeatherCondition::ThunderstormRainMedium;
    const Kind* found = std::ranges::find(KINDS, condition, &Kind::condition);
    return found == std::end(KINDS) ? 0 : found - KINDS;
}

}  // namespace

VQ_REGISTER(WeatherIconUI);

void WeatherIconUI::Describe(Fields& fields) {
    // A new row needs room in the icons too; a difference in size stops the build.
    static_assert(std::tuple_size_v<decltype(icons)> == std::size(KINDS));
    for (size_t index = 0; index < icons.size(); ++index)
        fields.Require(KINDS[index].fieldNames, icons[index].day, icons[index].night);
    fields.SetMissingText("WeatherIconUI is missing required components");
}

void WeatherIconUI::Initialize(const CityWeatherInfoDto& weatherInfoDto, DateTime currentTimeLocalized) {
    // Clears whatever an earlier call has shown, so that one icon remains.
    for (const IconPair& pair : icons) {
        pair.day->SetActive(false);
        pair.night->SetActive(false);
    }

    const float now = TimeHelper::GetTimeHours(currentTimeLocalized);
    // Sunrise counts as day and sunset as night: with 6.5 and 20, the day icon shows from 6.5 up
    // to just before 20.
    const bool isDay = TimeHelper::GetTimeHours(weatherInfoDto.SunriseTimeLocalized) <= now &&
                       now < TimeHelper::GetTimeHours(weatherInfoDto.SunsetTimeLocalized);
    const IconPair& pair = icons[IndexOf(weatherInfoDto.Condition)];
    const Ref<Object> icon = isDay ? pair.day : pair.night;
    icon->SetActive(true);
    // The loop above switches only the icons, so the parent of the chosen one is turned on
    // separately.
    icon->Parent()->SetActive(true);
}

}  // namespace Velquor
