/*
 * Holds the glass materials and the day and night tint values between which `WindowColors` blends.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/render/Material.h"

namespace Velquor {

/// The glass of houses and cars.
class WindowMaterialOptions : public DataAsset {
public:
    MaterialPtr windowDefaultGlassMaterial;
    MaterialPtr windowIlluminatedGlassMaterial;
    // The saturation pair serves as HSV saturation and the lightness pair as HSV value.
    float defaultSaturationDay = 0.12f;
    float defaultSaturationNight = 0.34f;
    float defaultLightnessDay = 0.9f;
    float defaultLightnessNight = 0.1f;

private:
    void Describe(Fields& fields) override;
};

}  // namespace Velquor
