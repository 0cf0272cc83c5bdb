/*
 * Fits particle systems to the size of their location and to the wind. On creation each listed
 * system records its authored emission and speed, and later adjustments start from those records,
 * so repeating them does not compound. Initialize sets radius and wind but starts nothing; playing
 * is left to ToggleActive, which reaches every particle system found on creation, listed or not.
 */
#include "world/environment/weather/WeatherParticleEffect.h"

namespace Velquor {
namespace {

constexpr float STRAIGHT_DOWN = 90;

}  // namespace

VQ_REGISTER(WeatherParticleEffect);

void WeatherParticleEffect::WeatherParticleSystem::Describe(Fields& fields) {
    VQ_FIELDS(fields, ParticleSystem, speedMaxWindMultiplier, rotateWithWind, rotationMaxWindDegrees);
}

// Has to run before SetRadius and AdjustToWindData, which work from the values recorded here.
void WeatherParticleEffect::WeatherParticleSystem::CaptureDefaults() {
    if (!ParticleSystem) throw std::runtime_error("WeatherParticleSystem is missing required references");
    _defaultEmissionPerRadius = ParticleSystem->emissionRate / ParticleSystem->shapeRadius;
    _defaultStartSpeed = ParticleSystem->startSpeed;
}

void WeatherParticleEffect::WeatherParticleSystem::SetRadius(float radius) const {
    // Dividing by the scale keeps the radius true to the request: 10 at scale 2 becomes a shape
    // radius of 5.
    ParticleSystem->shapeRadius = radius / ParticleSystem->Self()->LocalScale().x;
    // Keeps emission in proportion to the radius just set. A system authored with rate 20 at
    // radius 4 emits 25 at radius 5.
    ParticleSystem->emissionRate = _defaultEmissionPerRadius * ParticleSystem->shapeRadius;
}

void WeatherParticleEffect::WeatherParticleSystem::AdjustToWindData(double windSpeed, int windDegrees) const {
    const float strength = InverseLerp(MIN_WIND_SPEED, MAX_WIND_SPEED, static_cast<float>(windSpeed));
    if (rotateWithWind) {
        // Turns to the opposite direction and stays below 360: 270 becomes 90, and 90 becomes 270.
        const int heading = (windDegrees + 180) % 360;
        // At strength 0.5 and a maximum of 30 degrees, the tilt is 90 + 15 = 105.
        ParticleSystem->shapeRotation = Vec3(STRAIGHT_DOWN + strength * rotationMaxWindDegrees, heading, 0);
    }
    // A multiplier of 1 or less means that wind leaves the speed as authored.
    if (speedMaxWindMultiplier <= 1) return;

    // With a multiplier of 3 and strength 0.5 the factor is 2, so an authored constant speed of 4
    // becomes 8.
    const float factor = Lerp(1.f, speedMaxWindMultiplier, strength);
    ParticleValue& speed = ParticleSystem->startSpeed;
    switch (speed.mode) {
        case ParticleValue::Mode::Constant: speed.constant = _defaultStartSpeed.constant * factor; break;
        case ParticleValue::Mode::TwoConstants:
            speed.constantMin = _defaultStartSpeed.constantMin * factor;
            speed.constantMax = _defaultStartSpeed.constantMax * factor;
            break;
        case ParticleValue::Mode::Curve:
        // Curves keep their shape and are scaled through the multiplier.
        case ParticleValue::Mode::TwoCurves: speed.multiplier = factor; break;
    }
}

void WeatherParticleEffect::Describe(Fields& fields) {
    VQ_REQUIRED(fields, dynamicWeatherParticleSystems);
}

void WeatherParticleEffect::Created() {
    _particleSystems = FindAllInChildren<ParticleSystem>();
    for (WeatherParticleSystem& system : dynamicWeatherParticleSystems) system.CaptureDefaults();
}

void WeatherParticleEffect::Initialize(float radius, const VelquorShared::CityWeatherInfoDto& weatherInfo) {
    SetRadius(radius);
    AdjustToWindData(weatherInfo.WindSpeed, weatherInfo.WindDegrees);
}

void WeatherParticleEffect::SetRadius(float radius) {
    for (const WeatherParticleSystem& system : dynamicWeatherParticleSystems) system.SetRadius(radius);
}

void WeatherParticleEffect::AdjustToWindData(double windSpeed, int windDegrees) {
    for (const WeatherParticleSystem& system : dynamicWeatherParticleSystems) {
        system.AdjustToWindData(windSpeed, windDegrees);
    }
}

void WeatherParticleEffect::ToggleActive(bool active) {
    for (const Ref<ParticleSystem>& system : _particleSystems) {
        if (active) {
            system->Play();
        } else {
            system->Stop();
        }
    }
}

}  // namespace Velquor
