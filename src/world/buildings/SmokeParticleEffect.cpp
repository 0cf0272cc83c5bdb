/*
 * Turns wind speed and direction into a constant sideways force on the particles. The force is
 * replaced with each call, so nothing builds up over repeated updates.
 */
#include "world/buildings/SmokeParticleEffect.h"

#include "engine/render/ParticleSystem.h"

namespace Velquor {
namespace {

constexpr float MIN_WIND_SPEED = 3;
constexpr float MAX_WIND_SPEED = 30;

}  // namespace

VQ_REGISTER(SmokeParticleEffect);

void SmokeParticleEffect::Describe(Fields& fields) {
    VQ_REQUIRED(fields, particleSystem);
    VQ_FIELDS(fields, speedMaxWindMultiplier);
}

void SmokeParticleEffect::AdjustToWeather(const CityWeatherInfoDto& weather) {
    const float strength = InverseLerp(MIN_WIND_SPEED, MAX_WIND_SPEED, static_cast<float>(weather.WindSpeed));
    const float angle = glm::radians(static_cast<float>(weather.WindDegrees));
    // The angle runs from +Z towards +X: at 90 degrees and a wind speed of 30, with a multiplier
    // of 2, the force is about (2, 0, 0).
    particleSystem->force = Vec3(std::sin(angle), 0, std::cos(angle)) * strength * speedMaxWindMultiplier;
}

void SmokeParticleEffect::SetVisibility(bool isVisible) {
    particleSystem->Self()->SetActive(isVisible);
}

}  // namespace Velquor
