/*
 * Gives plants their shared link to the environment and the helpers that recolour them. Each late
 * announcement goes to `OnDynamicEnvironmentChanged`, which subclasses override. `Whiten` turns
 * snow and temperature into a blend factor, mixes the given colour with white by that factor and
 * writes the result to the listed material slots.
 */
#include "world/environment/nature/DynamicVegetationController.h"

#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {
namespace {

constexpr float HARD_FROST_CELSIUS = -5;
constexpr float FIRST_FROST_WHITENESS = 0.1f;
constexpr float HARD_FROST_WHITENESS = 0.25f;

// Lying snow decides alone, and temperature counts only without it.
float Whiteness(SnowCoverage snowCoverage, float celsius) {
    switch (snowCoverage) {
        case SnowCoverage::Light: return 0.6f;
        case SnowCoverage::Moderate: return 0.75f;
        case SnowCoverage::Heavy: return 0.9f;
        case SnowCoverage::None: break;
    }
    if (celsius > 0) return 0;
    // Whiteness starts at 0.1 at exactly 0 degrees and stays at 0.25 from -5 down. Squaring makes
    // it climb fastest just below zero: -2.5 gives a mildness of 0.5, squared 0.25, and so about
    // 0.21, where a straight line would give 0.175.
    const float mildness = 1 - Clamp01(celsius / HARD_FROST_CELSIUS);
    return Lerp(HARD_FROST_WHITENESS, FIRST_FROST_WHITENESS, mildness * mildness);
}

}  // namespace

void DynamicVegetationController::Created() {
    // Uses the late event, so plants adapt after the handlers of `OnInitialized` have run.
    Listen(DynamicEnvironmentController::OnLateInitialized, &DynamicVegetationController::OnDynamicEnvironmentChanged);
}

float DynamicVegetationController::GetBlendFactorForSnowCoverageAndTemperature(SnowCoverage snowCoverage,
                                                                               double temperatureCelsius,
                                                                               float intensity) {
    // `intensity` scales the effect for each material: light snow at 0.5 gives 0.3.
    return Whiteness(snowCoverage, static_cast<float>(temperatureCelsius)) * intensity;
}

Color DynamicVegetationController::GetAdjustedColorForSnowAndTemperature(const CityWeatherInfoDto& weather, Color color,
                                                                         float intensity) {
    const float factor =
        GetBlendFactorForSnowCoverageAndTemperature(weather.SnowCoverage, weather.TemperatureCelsius, intensity);
    return Lerp(color, Color::White(), factor);
}

void DynamicVegetationController::Whiten(const Materials& materials, const CityWeatherInfoDto& weather, Color color,
                                         float intensity) {
    // The mix starts from the given colour, not from what the material shows, so repeated
    // snapshots do not add up to ever whiter plants.
    ChangeMaterialColors(materials, GetAdjustedColorForSnowAndTemperature(weather, color, intensity));
}

void DynamicVegetationController::ChangeMaterialColors(const Materials& materials, Color color) {
    for (const auto& [renderer, slot] : materials) {
        if (renderer) {
            renderer->Properties(slot).SetColor("_Color", color);
        } else {
            // A missing renderer is reported and skipped, and the other entries still get their
            // colour.
            Log::Error("Renderer is null in material customizer");
        }
    }
}

void DynamicVegetationController::ChangeMaterialSmoothness(const Materials& materials, float smoothness) {
    for (const auto& [renderer, slot] : materials) {
        // Here a missing renderer is skipped without a report.
        if (renderer) renderer->Properties(slot).SetFloat("_Glossiness", smoothness);
    }
}

void DynamicVegetationController::SetRenderersActive(const Renderers& renderers, bool active) {
    // Switches the object that holds the renderer. There is no null test as in the material lists,
    // so each entry must be set.
    for (const Ref<Renderer>& renderer : renderers) renderer->Self()->SetActive(active);
}

void DynamicVegetationController::ReportMissingLook(std::string_view reporter, const CityWeatherInfoDto& weather) {
    Log::Error("{}: No custom look found for climate zone {} and season {}", reporter, weather.ClimateZone,
               weather.CurrentSeason);
}

}  // namespace Velquor
