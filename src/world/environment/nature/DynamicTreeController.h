/*
 * Declares a tree whose appearance comes from a table of looks and from lists of materials and
 * renderers, one for each part. The base class delivers the snapshots, and the overrides apply
 * them.
 */
#pragma once

#include "world/environment/nature/DynamicVegetationController.h"

namespace Velquor {

class TreeWindAnimator;

/// A tree that blossoms, bears fruit, sheds its leaves and carries snow.
class DynamicTreeController : public DynamicVegetationController {
public:
    struct TreeCustomLook {
        bool hasLeaves = true;
        bool hasFlowers = false;
        bool hasFruits = false;
        // Bark and leaf colours are the ones without frost or snow, and are mixed with white
        // before use.
        Color barkColor;
        Color leafColor;
        Color fruitColor;

        void Describe(Fields& fields) {
            VQ_FIELDS(fields, hasLeaves, hasFlowers, hasFruits, barkColor, leafColor, fruitColor);
        }
    };

    /// An inactive tree keeps its look.
    void AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) override;
    // A state set here or by the next method lasts until `AdaptToClimateAndSeason` next applies a
    // look, which sets both.
    void ChangeAllSnowRegularActive(bool active) { SetRenderersActive(snowRenderers, active); }
    void ChangeAllSnowOnLeafsActive(bool active) { SetRenderersActive(snowOnLeafsRenderers, active); }

private:
    void Describe(Fields& fields) override;
    void OnDynamicEnvironmentChanged(const EnvironmentInfo& info) override;

    Looks<TreeCustomLook> customLooks;
    Materials barkMaterials;
    Materials leafMaterials;
    Materials fruitMaterials;
    Renderers leafRenderers;
    Renderers flowerRenderers;
    Renderers fruitRenderers;
    Renderers snowRenderers;
    Renderers snowOnLeafsRenderers;
    // May be left unset, and then the tree ignores the wind.
    Ref<TreeWindAnimator> animator;
};

}  // namespace Velquor
