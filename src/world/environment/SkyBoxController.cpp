/*
 * Keeps the sky in step with weather, hour and wind. `Initialize` compares the weather condition
 * with the last one: if it is the same, only blend, ambient light and cloud speed are updated,
 * otherwise `ChangeSky` loads a new pair of materials asynchronously and installs copies of them.
 * `_initialized` becomes true after the first installation, and from then on `UpdateTimeOfDay`
 * animates instead of setting values directly.
 */
#include "world/environment/SkyBoxController.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/ErrorManager.h"
#include "engine/render/Sky.h"

namespace Velquor {
namespace {

constexpr const char* LOAD_ERROR = "Failed to load skybox material";

// With sunrise 6, sunset 18 and twilight 0.5 the result is 0 from 6.5 to 17.5, 0.25 at 17.75 and
// 0.5 at sunset. The morning passes its bounds in reverse, so 5.75 gives 0.75 and the value falls
// as the hour rises.
float NightBlend(float hour, float sunrise, float sunset, float twilight) {
    if (hour >= sunrise + twilight && hour <= sunset - twilight) return 0;
    if (std::abs(hour - sunset) <= twilight) return InverseLerp(sunset - twilight, sunset + twilight, hour);
    if (std::abs(hour - sunrise) <= twilight) return InverseLerp(sunrise + twilight, sunrise - twilight, hour);
    return 1;
}

}  // namespace

VQ_REGISTER(SkyBoxController);

void SkyBoxController::SkyBoxConditionPair::Describe(Fields& fields) {
    VQ_FIELDS(fields, weatherConditions, skyBoxDayReference, skyBoxNightReference);
}

void SkyBoxController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, sky, skyBoxes);
    VQ_FIELDS(fields, intensityMultiplierDay, intensityMultiplierNight, cloudRotationSpeedMin, cloudRotationSpeedMax);
}

void SkyBoxController::Initialize(const VelquorShared::CityWeatherInfoDto& weatherInfo, float currentHour,
                                  float sunriseHour, float sunsetHour, float twilightDuration) {
    const float night = NightBlend(currentHour, sunriseHour, sunsetHour, twilightDuration);
    const auto windSpeed = static_cast<float>(weatherInfo.WindSpeed);
    // An empty `_lastCondition` equals no condition, so the first call always loads. The new
    // condition is stored before loading begins, so a repeat during the load does not start
    // another.
    if (std::exchange(_lastCondition, weatherInfo.Condition) == weatherInfo.Condition) {
        UpdateTimeOfDay(night);
        UpdateCloudSpeed(windSpeed);
        return;
    }

    const auto listed = std::ranges::find_if(skyBoxes, [&](const SkyBoxConditionPair& skyBox) {
        return std::ranges::count(skyBox.weatherConditions, weatherInfo.Condition) > 0;
    });
    // The first entry that lists the condition wins. `front()` needs `skyBoxes` to hold at least
    // one entry.
    ChangeSky(listed == skyBoxes.end() ? skyBoxes.front() : *listed, night, windSpeed);
}

// The pair is taken by value because the coroutine still reads it after its first suspension, when
// a reference could have outlived its source.
Task<> SkyBoxController::ChangeSky(SkyBoxConditionPair skyBox, float night, float windSpeed) {
    const CancellationToken replaced = _loading.Restart();
    const MaterialPtr dayMaterial = co_await LoadSky(skyBox.skyBoxDayReference);
    if (!dayMaterial) co_return;
    const MaterialPtr nightMaterial = co_await LoadSky(skyBox.skyBoxNightReference);
    // A newer call restarts `_loading`, and the overtaken one must stop here, or a slow old load
    // could replace the newer sky.
    if (!nightMaterial || replaced.IsCancelled()) co_return;

    // Copies are installed because `UpdateCloudSpeed` writes to them, which would otherwise alter
    // the loaded materials.
    sky->dayMaterial = _dayInstance = dayMaterial->Copy();
    sky->nightMaterial = _nightInstance = nightMaterial->Copy();
    UpdateTimeOfDay(night);
    UpdateCloudSpeed(windSpeed);
    // Set last, so that the `UpdateTimeOfDay` call above still applies the first values without
    // animation.
    _initialized = true;
}

Task<MaterialPtr> SkyBoxController::LoadSky(AssetReference reference) {
    const auto loaded = co_await GameManager::Instance->AssetLoadingManager->Load<MaterialPtr>(reference);
    if (loaded.Success) co_return loaded.Asset;

    Log::Error("{}: {}", LOAD_ERROR, loaded.Error);
    GameManager::Instance->ErrorManager->ThrowNewError({}, LOAD_ERROR);
    co_return nullptr;
}

void SkyBoxController::UpdateTimeOfDay(float night) {
    const float ambient = Lerp(intensityMultiplierDay, intensityMultiplierNight, night);
    const auto setBlend = [this](float value) { sky->blend = value; };
    const auto setAmbient = [this](float value) { sky->ambientIntensity = value; };
    if (!_initialized) {
        setBlend(night);
        setAmbient(ambient);
        return;
    }

    // The old sequence is stopped so that two do not write the same values. The new one starts
    // from what the sky shows now, so an interrupted glide goes on without a jump.
    _sequence.Kill();
    _sequence =
        NewSequence()
            .Append(AnimateValue(sky->blend, night, ANIM_DURATION, setBlend).SetEase(Ease::InOutCubic))
            .Join(AnimateValue(sky->ambientIntensity, ambient, ANIM_DURATION, setAmbient).SetEase(Ease::InOutCubic));
}

void SkyBoxController::UpdateCloudSpeed(float windSpeed) {
    // With the default speeds of 0 and 5, a wind of 15 is half the maximum and gives 2.5.
    const float speed = Lerp(cloudRotationSpeedMin, cloudRotationSpeedMax, windSpeed / WIND_SPEED_METER_PER_SECOND_MAX);
    for (const MaterialPtr& material : {_dayInstance, _nightInstance}) {
        // Both instances are null until the first sky is installed.
        if (material) material->SetFloat("_CloudsRotationSpeed", speed);
    }
}

}  // namespace Velquor
