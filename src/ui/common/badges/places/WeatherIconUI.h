#pragma once

#include "engine/Engine.h"
#include "records/city/CityWeatherInfoDto.h"

namespace Velquor {

/// Shows one of its icons: that of the weather, by day or by night.
class WeatherIconUI : public Component {
public:
    void Initialize(const CityWeatherInfoDto& weatherInfoDto, DateTime currentTimeLocalized);

private:
    struct IconPair {
        Ref<Object> day;
        Ref<Object> night;
    };

    void Describe(Fields& fields) override;

    std::array<IconPair, 15> icons;
};

}  // namespace Velquor
