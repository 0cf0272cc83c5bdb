#pragma once

#include "engine/Engine.h"
#include "records/city/CityWeatherInfoDto.h"

namespace Velquor {

class WeatherParticleEffect;

VQ_ENUM(WeatherEffectType, Rain, Snow, Temperature);

/// A place that shows one weather effect at a time, such as the street outside a window.
class WeatherEffectLocation : public Component {
public:
    /// A load that ends after the location was cleared or set again is discarded.
    Task<> SetWeatherEffect(VelquorShared::CityWeatherInfoDto weatherInfo, AssetReference weatherEffect, bool active,
                            std::optional<float> customRadius = {});
    void ClearWeatherEffect();
    void ToggleWeatherEffectActive(bool active);
    bool SupportsWeatherEffect(WeatherEffectType type) const;

private:
    void Describe(Fields& fields) override;

    std::vector<WeatherEffectType> supportedWeatherEffects;
    float radius = 10;

    Ref<WeatherParticleEffect> _currentWeatherEffect;
    CancellationSource _loading;
};

}  // namespace Velquor
