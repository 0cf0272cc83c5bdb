/*
 * Loads a particle effect and shows it as a child of the location. Setting an effect clears the
 * old one first, then waits for the asset, and only builds the new one if nothing has cleared the
 * location meanwhile. The parameters are taken by value because they are used after that wait.
 */
#include "world/environment/weather/WeatherEffectLocation.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "world/environment/weather/WeatherParticleEffect.h"

namespace Velquor {

VQ_REGISTER(WeatherEffectLocation);

void WeatherEffectLocation::Describe(Fields& fields) {
    VQ_FIELDS(fields, supportedWeatherEffects, radius);
}

Task<> WeatherEffectLocation::SetWeatherEffect(VelquorShared::CityWeatherInfoDto weatherInfo,
                                               AssetReference weatherEffect, bool active,
                                               std::optional<float> customRadius) {
    ClearWeatherEffect();
    // Must be taken after the clear, whose restart would otherwise cancel this very load.
    const CancellationToken cleared = _loading.Token();
    const auto loaded = co_await GameManager::Instance->AssetLoadingManager->Load<Ref<Object>>(weatherEffect);
    if (!loaded.Success || cleared.IsCancelled()) co_return;
    if (!loaded.Asset->Find<WeatherParticleEffect>()) {
        throw std::runtime_error(
            "WeatherEffectLocation requires a WeatherParticleEffect component on the weatherEffect template");
    }

    // A custom radius is kept, so later calls without one reuse it.
    radius = customRadius.value_or(radius);
    _currentWeatherEffect = Instantiate(loaded.Asset, Self())->Find<WeatherParticleEffect>();
    _currentWeatherEffect->Initialize(radius, weatherInfo);
    ToggleWeatherEffectActive(active);
}

void WeatherEffectLocation::ClearWeatherEffect() {
    // Comes first and runs even when no effect is shown, as a load may still be under way.
    _loading.Restart();
    if (_currentWeatherEffect) _currentWeatherEffect->Self()->Destroy();
    _currentWeatherEffect = nullptr;
}

void WeatherEffectLocation::ToggleWeatherEffectActive(bool active) {
    if (!_currentWeatherEffect) return;
    _currentWeatherEffect->ToggleActive(active);
}

bool WeatherEffectLocation::SupportsWeatherEffect(WeatherEffectType type) const {
    return std::ranges::count(supportedWeatherEffects, type) > 0;
}

}  // namespace Velquor
