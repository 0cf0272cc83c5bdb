/*
 * Registers the two weather sound components and throws on creation when a template lists neither
 * constant nor random sounds; one of the two lists may stay empty.
 */
#include "world/environment/weather/WeatherSoundEffect.h"

#include "world/ambience/ConstantSound.h"
#include "world/ambience/RandomSound.h"

namespace Velquor {

VQ_REGISTER(WeatherSoundEffect);
VQ_REGISTER(WeatherWindSoundEffect);

void WeatherSoundEffect::Describe(Fields& fields) {
    VQ_FIELDS(fields, constantSounds, randomSounds);
}

void WeatherSoundEffect::Created() {
    if (constantSounds.empty() && randomSounds.empty()) {
        throw std::runtime_error("WeatherSoundEffect is missing required references");
    }
}

}  // namespace Velquor
