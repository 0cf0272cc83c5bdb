/*
 * Declares a smoke effect that its owner starts with the weather, then adjusts and shows or hides
 * as needed.
 */
#pragma once

#include "engine/Engine.h"
#include "records/city/CityWeatherInfoDto.h"

namespace Velquor {

class ParticleSystem;

/// Chimney smoke that drifts with the wind.
class SmokeParticleEffect : public Component {
public:
    void Initialize(const CityWeatherInfoDto& weather) { AdjustToWeather(weather); }
    void AdjustToWeather(const CityWeatherInfoDto& weather);
    void SetVisibility(bool isVisible);

private:
    void Describe(Fields& fields) override;

    Ref<ParticleSystem> particleSystem;
    // The length of the force at a wind strength of 1.
    float speedMaxWindMultiplier = 2;
};

}  // namespace Velquor
