#pragma once

#include "engine/render/ParticleSystem.h"
#include "records/city/CityWeatherInfoDto.h"

namespace Velquor {

/// Rain, snow or cold air, fitted to an area and blown by the wind.
class WeatherParticleEffect : public Component {
public:
    class WeatherParticleSystem {
    public:
        /// Metres a second.
        static constexpr float MIN_WIND_SPEED = 3;
        static constexpr float MAX_WIND_SPEED = 30;

        void Describe(Fields& fields);
        void CaptureDefaults();
        void SetRadius(float radius) const;
        void AdjustToWindData(double windSpeed, int windDegrees) const;

    private:
        Ref<Velquor::ParticleSystem> ParticleSystem;
        float speedMaxWindMultiplier = 2;
        bool rotateWithWind = true;
        float rotationMaxWindDegrees = 30;

        float _defaultEmissionPerRadius = 0;
        ParticleValue _defaultStartSpeed;
    };

    void Initialize(float radius, const VelquorShared::CityWeatherInfoDto& weatherInfo);
    /// The emission grows with the radius.
    void SetRadius(float radius);
    /// `windDegrees` is where the wind comes from.
    void AdjustToWindData(double windSpeed, int windDegrees);
    void ToggleActive(bool active);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    std::vector<WeatherParticleSystem> dynamicWeatherParticleSystems;

    std::vector<Ref<ParticleSystem>> _particleSystems;
};

}  // namespace Velquor
