#pragma once

#include "engine/Engine.h"
#include "records/city/CityWeatherInfoDto.h"

namespace Velquor {

class Light;

/// Moves a light along a half circle across the sky, and gives it the strength and colour of the hour and the weather.
class CelestialBodyBaseController : public Component {
public:
    static constexpr float ANIM_DURATION = 2;

    struct LightWeatherModifier {
        std::vector<VelquorShared::WeatherCondition> weatherConditions;
        float lightIntensityMultiplier = 1;
        float lightColorSaturationMultiplier = 1;

        void Describe(Fields& fields);
    };

    /// `progress` runs from rising, 0, to setting, 1. The first call jumps there and later ones glide.
    void Initialize(const VelquorShared::CityWeatherInfoDto& weatherInfo, float progress);

private:
    void Describe(Fields& fields) override;
    void Glide(Quat rotation, float intensity, Color color);

    Ref<Object> transform;
    Ref<Light> light;
    Curve lightIntensityCurve;
    Gradient lightColorGradient;
    /// The first that lists the weather counts.
    std::vector<LightWeatherModifier> lightWeatherModifiers;

    bool _initialized = false;
    Sequence _sequence;
};

class SunController : public CelestialBodyBaseController {};

class MoonController : public CelestialBodyBaseController {};

}  // namespace Velquor
