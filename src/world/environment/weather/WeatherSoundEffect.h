#pragma once

#include "engine/Engine.h"
#include "records/city/CityWeatherInfoDto.h"

namespace Velquor {

class ConstantSound;
class RandomSound;

/// The root of a weather sound's template. Its sounds play by themselves for as long as it exists.
class WeatherSoundEffect : public Component {
public:
    VelquorShared::CityWeatherInfoDto WeatherInfo;

    void Initialize(const VelquorShared::CityWeatherInfoDto& weatherInfo) { WeatherInfo = weatherInfo; }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    std::vector<Ref<ConstantSound>> constantSounds;
    std::vector<Ref<RandomSound>> randomSounds;
};

class WeatherWindSoundEffect : public WeatherSoundEffect {};

}  // namespace Velquor
