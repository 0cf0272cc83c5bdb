/*
 * Recolours low plants, ground, water and rock for the weather they are given. Each controller
 * first picks its look for the climate zone and season, and returns untouched when there is none,
 * so the previous appearance stays. Otherwise the colours are whitened by a per-material
 * intensity, while level ground switches to a fixed snow colour as soon as any snow lies. Snow
 * renderers are switched in the same pass, so colour and snow cover change together.
 */
#include "world/environment/nature/GroundCover.h"

namespace Velquor {
namespace {

constexpr float WATER_WHITENING = 0.6f;
constexpr float REED_WHITENING = 0.4f;

}  // namespace

VQ_REGISTER(DynamicFlowerController);
VQ_REGISTER(DynamicGrassController);
VQ_REGISTER(DynamicGroundController);
VQ_REGISTER(DynamicLogsController);
VQ_REGISTER(DynamicPondController);
VQ_REGISTER(DynamicReedsController);
VQ_REGISTER(DynamicRockController);

void SnowCappedController::AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) {
    const PlainLook* look = LookFor(customLooks, weather);
    if (!look) return;
    Whiten(materials, weather, look->color, _whitening);
    // The comparison needs SnowCoverage to run from less to more snow. Logs, capped from Moderate,
    // stay uncapped at Light, while grass is already capped.
    SetRenderersActive(snowRenderers, weather.SnowCoverage >= _cappedFrom);
}

void SnowCoveredController::PaintGround(const Materials& ground, const CityWeatherInfoDto& weather, Color bare) const {
    const bool hasSnow = weather.SnowCoverage != SnowCoverage::None;
    // Snow hides the bare colour completely. Without snow the colour is still adjusted at full
    // intensity, since temperature counts too.
    ChangeMaterialColors(ground, hasSnow ? snowColor : GetAdjustedColorForSnowAndTemperature(weather, bare, 1));
    // Set on both paths, so the sheen of snow goes again when it melts.
    ChangeMaterialSmoothness(ground, hasSnow ? snowSmoothness : 0);
}

void DynamicGroundController::Describe(Fields& fields) {
    SnowCoveredController::Describe(fields);
    VQ_FIELDS(fields, customLooks, materials);
}

void DynamicGroundController::AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) {
    if (const PlainLook* look = LookFor(customLooks, weather)) PaintGround(materials, weather, look->color);
}

void DynamicPondController::Describe(Fields& fields) {
    SnowCoveredController::Describe(fields);
    VQ_FIELDS(fields, customLooks, groundMaterials, waterMaterials, snowRenderers);
}

void DynamicPondController::AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) {
    const CustomLook* look = LookFor(customLooks, weather);
    if (!look) return;
    // Water is whitened only in part and never takes the snow colour, unlike the ground around it.
    Whiten(waterMaterials, weather, look->colorWater, WATER_WHITENING);
    PaintGround(groundMaterials, weather, look->colorGround);
    SetRenderersActive(snowRenderers, weather.SnowCoverage != SnowCoverage::None);
}

void DynamicReedsController::AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) {
    const CustomLook* look = LookFor(customLooks, weather);
    if (!look) return;
    Whiten(greenMaterials, weather, look->colorGreen, REED_WHITENING);
    Whiten(topMaterials, weather, look->colorTop, REED_WHITENING);
}

void DynamicFlowerController::Describe(Fields& fields) {
    VQ_FIELDS(fields, customLooks, materialLeafs, materialFlowerCore, materialFlowerPetal);
}

void DynamicFlowerController::AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) {
    // Skips LookFor, which would log each season in which the flower has no look.
    const auto* look = GetCustomLookForClimateAndSeason(customLooks, weather.ClimateZone, weather.CurrentSeason);
    if (!look) return;
    Whiten({materialLeafs}, weather, look->colorLeafs, 1);
    Whiten({materialFlowerCore}, weather, look->colorCore, 1);
    Whiten({materialFlowerPetal}, weather, look->colorPetals, 1);
}

}  // namespace Velquor
