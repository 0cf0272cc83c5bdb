/*
 * Tints a copy of the default window glass for a snapshot. The hue stays that of the material,
 * while saturation and value are blended from day to night by `Nightness` and reduced by the
 * factors from `DullnessOf`.
 */
#include "world/environment/lights/WindowColors.h"

namespace Velquor {
namespace {

struct Dullness {
    float saturation;
    float lightness;
};

Dullness DullnessOf(WeatherCondition condition) {
    using enum WeatherCondition;
    switch (condition) {
        case Clouds:
        case RainLight:
        case RainMedium:
        case IcyRain:
        case SnowLight: return {0.8f, 0.9f};
        case BrokenClouds:
        case RainHeavy:
        case SnowMedium:
        case SnowHeavy: return {0.5f, 0.85f};
        case Thunderstorm:
        case ThunderstormRainLight:
        case ThunderstormRainMedium:
        case ThunderstormRainHeavy: return {0.2f, 0.75f};
        // Factors of 1 leave the configured tint unchanged for the remaining conditions.
        default: return {1, 1};
    }
}

float Nightness(const TimeOfDayDetails& time) {
    const float hour = time.currentHour;
    if (!WindowColors::IsNightTime(time)) return 0;
    // Morning progress rises towards day, so it is inverted. With twilight from 5.5 to 6.5,
    // nightness falls from 1 through 0.5 at 6:00 to 0.
    if (time.startOfDay <= hour && hour <= time.endOfNight) return 1 - time.morningTwilightProgress;
    if (time.startOfNight <= hour && hour <= time.endOfDay) return time.eveningTwilightProgress;
    return 1;
}

}  // namespace

MaterialPtr WindowColors::GetWindowGlassDefaultMaterialForEnvironment(const WindowMaterialOptions& options,
                                                                      const EnvironmentInfo& info) {
    const float nightness = Nightness(info);
    const Dullness dullness = DullnessOf(info.weatherInfo.Condition);
    const float saturation =
        dullness.saturation * Lerp(options.defaultSaturationDay, options.defaultSaturationNight, nightness);
    // Weather dulls saturation at all hours but lightness only on the day side. With the default
    // options, a thunderstorm lowers day lightness from 0.9 to 0.675, and full night keeps 0.1.
    const float value =
        Lerp(dullness.lightness * options.defaultLightnessDay, options.defaultLightnessNight, nightness);

    const MaterialPtr glass = options.windowDefaultGlassMaterial->Copy();
    const Color tint = Color::FromHsv({glass->MainColor().ToHsv().x, saturation, value});
    glass->SetMainColor(Color::FromHtml("#" + tint.ToHtml()));
    return glass;
}

bool WindowColors::IsNightTime(const TimeOfDayDetails& time) {
    // Two comparisons joined by "or" cover a night that crosses midnight. With bounds of 6.5 and
    // 17.5, both 2:00 and 20:00 are night and 12:00 is not.
    return time.currentHour < time.endOfNight || time.currentHour > time.startOfNight;
}

}  // namespace Velquor
