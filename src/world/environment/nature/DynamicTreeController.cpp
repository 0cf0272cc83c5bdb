/*
 * Fits a tree to each snapshot it receives. The look for the climate and season decides the
 * colours and which parts are shown, while frost and snow whiten bark and leaves and choose the
 * snow renderers.
 */
#include "world/environment/nature/DynamicTreeController.h"

#include "world/environment/nature/TreeWindAnimator.h"

namespace Velquor {
namespace {

constexpr float BARK_WHITENING = 0.5f;
constexpr float LEAF_WHITENING = 0.3f;

}  // namespace

VQ_REGISTER(DynamicTreeController);

void DynamicTreeController::Describe(Fields& fields) {
    VQ_FIELDS(fields, customLooks, barkMaterials, leafMaterials, fruitMaterials, leafRenderers, flowerRenderers,
              fruitRenderers, snowRenderers, snowOnLeafsRenderers, animator);
}

void DynamicTreeController::OnDynamicEnvironmentChanged(const EnvironmentInfo& info) {
    AdaptToClimateAndSeason(info.weatherInfo);
    // The animator is optional. It gets the wind even when the tree is inactive or has no look.
    if (animator) animator->AdjustToWindSpeed(info.weatherInfo.WindSpeed);
}

void DynamicTreeController::AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) {
    if (!Self()->IsActiveSelf()) return;
    const TreeCustomLook* look = LookFor(customLooks, weather, "DynamicTreeController");
    if (!look) return;

    // Bark takes more white than leaves: heavy snow, at 0.9, moves bark 0.45 of the way to white
    // and leaves 0.27.
    Whiten(barkMaterials, weather, look->barkColor, BARK_WHITENING);
    Whiten(leafMaterials, weather, look->leafColor, LEAF_WHITENING);
    SetRenderersActive(leafRenderers, look->hasLeaves);
    SetRenderersActive(flowerRenderers, look->hasFlowers);
    SetRenderersActive(fruitRenderers, look->hasFruits);
    // Fruit takes its colour unwhitened.
    if (look->hasFruits) ChangeMaterialColors(fruitMaterials, look->fruitColor);

    // Leaves keep all but the heaviest snow off the boughs.
    ChangeAllSnowRegularActive(weather.SnowCoverage >= (look->hasLeaves ? SnowCoverage::Heavy : SnowCoverage::Light));
    // Under moderate snow a leafy tree shows only the snow on its leaves, and a bare one only the
    // snow on its boughs. Under heavy snow a leafy tree shows both.
    ChangeAllSnowOnLeafsActive(look->hasLeaves && weather.SnowCoverage >= SnowCoverage::Moderate);
}

}  // namespace Velquor
