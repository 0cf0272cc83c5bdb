#pragma once

#include "engine/Engine.h"
#include "records/city/CityWeatherInfoDto.h"

namespace Velquor {

class TextField;
class WeatherIconUI;

/// The weather's icon and the temperature. On the city home it sets itself from the overview.
class WeatherInfoUI : public Component {
public:
    void Initialize(const CityWeatherInfoDto& cityWeatherInfo, DateTime time);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<WeatherIconUI> weatherIconUI;
    Ref<TextField> temperatureText;
    Ref<TextField> temperatureUnitText;
    std::string celciusText = "°C";
    std::string fahrenheitText = "°F";
};

}  // namespace Velquor
