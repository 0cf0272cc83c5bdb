/*
 * Declares two families of controllers that share the look lookup of their base. Capped ones
 * differ only in two constructor arguments, how far they whiten and from which coverage their snow
 * shows. Covered ones share a snow colour and smoothness and paint their ground through one
 * method. Reeds and flowers belong to neither and only tint their materials.
 */
#pragma once

// The vegetation controllers of everything lower than a tree.

#include "world/environment/nature/DynamicVegetationController.h"

namespace Velquor {

// SeasonCustomizer calls Describe on its look, so the colour is written beside the season itself
// rather than in a nested element. Every look type needs a Describe for that reason.
struct PlainLook {
    Color color;

    void Describe(Fields& fields) { VQ_FIELDS(fields, color); }
};

/// Something of one colour that wears a cap of snow from some depth on.
class SnowCappedController : public DynamicVegetationController {
public:
    void AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) override;

protected:
    // Both values are fixed by the subclass and are not among the described fields, so a scene
    // cannot change them.
    SnowCappedController(float whitening, SnowCoverage cappedFrom) : _whitening(whitening), _cappedFrom(cappedFrom) {}

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, customLooks, materials, snowRenderers); }

    Looks<PlainLook> customLooks;
    Materials materials;
    // Switched on and off as a whole, apart from the tinted materials.
    Renderers snowRenderers;

    float _whitening;
    SnowCoverage _cappedFrom;
};

class DynamicGrassController : public SnowCappedController {
public:
    DynamicGrassController() : SnowCappedController(1, SnowCoverage::Light) {}
};

// Whitens to three quarters of the full intensity and gets its cap one step later than grass.
class DynamicLogsController : public SnowCappedController {
public:
    DynamicLogsController() : SnowCappedController(0.75f, SnowCoverage::Moderate) {}
};

class DynamicRockController : public SnowCappedController {
public:
    DynamicRockController() : SnowCappedController(1, SnowCoverage::Moderate) {}
};

/// Something level, which any snow covers wholly.
class SnowCoveredController : public DynamicVegetationController {
protected:
    // Gives the smoothness that holds unless the described field replaces it.
    explicit SnowCoveredController(float defaultSmoothness) : snowSmoothness(defaultSmoothness) {}

    // A subclass that overrides this has to call it too, or snowColor and snowSmoothness are no
    // longer described.
    void Describe(Fields& fields) override { VQ_FIELDS(fields, snowColor, snowSmoothness); }
    // Takes the materials as an argument because each subclass keeps its own list. The snow values
    // stay private, so this is the way to apply them.
    void PaintGround(const Materials& ground, const CityWeatherInfoDto& weather, Color bare) const;

private:
    Color snowColor = Color::White();
    // Has no initialiser here, since the default differs: 0.4 for ground and 0.1 for a pond.
    float snowSmoothness;
};

class DynamicGroundController : public SnowCoveredController {
public:
    DynamicGroundController() : SnowCoveredController(0.4f) {}

    void AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) override;

private:
    void Describe(Fields& fields) override;

    Looks<PlainLook> customLooks;
    Materials materials;
};

class DynamicPondController : public SnowCoveredController {
public:
    // Ground and water need separate colours because only the ground is painted over by snow.
    struct CustomLook {
        Color colorGround;
        Color colorWater;

        void Describe(Fields& fields) { VQ_FIELDS(fields, colorGround, colorWater); }
    };

    DynamicPondController() : SnowCoveredController(0.1f) {}

    void AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) override;

private:
    void Describe(Fields& fields) override;

    Looks<CustomLook> customLooks;
    Materials groundMaterials;
    Materials waterMaterials;
    // Shown from the first snow on, without the threshold that capped objects have.
    Renderers snowRenderers;
};

class DynamicReedsController : public DynamicVegetationController {
public:
    struct CustomLook {
        Color colorGreen;
        Color colorTop;

        void Describe(Fields& fields) { VQ_FIELDS(fields, colorGreen, colorTop); }
    };

    void AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) override;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, customLooks, greenMaterials, topMaterials); }

    Looks<CustomLook> customLooks;
    Materials greenMaterials;
    Materials topMaterials;
};

/// Keeps its look, without complaint, in a season that it does not list.
class DynamicFlowerController : public DynamicVegetationController {
public:
    struct FlowerCustomLook {
        Color colorLeafs;
        Color colorCore;
        Color colorPetals;

        void Describe(Fields& fields) { VQ_FIELDS(fields, colorLeafs, colorCore, colorPetals); }
    };

    void AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) override;

private:
    void Describe(Fields& fields) override;

    Looks<FlowerCustomLook> customLooks;
    // A flower has exactly one slot per part, so these are single entries, wrapped in a
    // one-element list when they are tinted.
    MaterialCustomizer materialLeafs;
    MaterialCustomizer materialFlowerCore;
    MaterialCustomizer materialFlowerPetal;
};

}  // namespace Velquor
