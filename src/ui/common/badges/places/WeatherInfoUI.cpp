/*
 * Fills a weather badge from one weather record: an icon for the given time, a whole-number
 * temperature and its unit. It runs when the city home overview has loaded, then with the current
 * time, or when other code calls `Initialize` itself.
 */
#include "ui/common/badges/places/WeatherInfoUI.h"

#include "cityhome/CityHomeState.h"
#include "engine/core/NumberFormat.h"
#include "engine/text/TextField.h"
#include "ui/common/badges/places/WeatherIconUI.h"

namespace Velquor {

VQ_REGISTER(WeatherInfoUI);

void WeatherInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, weatherIconUI);
    VQ_FIELDS(fields, temperatureText, temperatureUnitText, celciusText, fahrenheitText);
    fields.SetMissingText("TimeWeatherInfoUI is missing required references");
}

void WeatherInfoUI::Created() {
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete, [this](const GameMenuCityHomeOverviewResponseDto& data) {
        Initialize(data.CityWeatherInfo, DateTime::Now());
    });
}

void WeatherInfoUI::Initialize(const CityWeatherInfoDto& cityWeatherInfo, DateTime time) {
    // Ties go to the even neighbour, so 20.5 shows "20" and 21.5 shows "22". The cast to int also
    // makes -0.4 a plain "0", without a minus sign.
    const int temperature = static_cast<int>(NumberFormat::RoundHalfToEven(cityWeatherInfo.Temperature));
    weatherIconUI->Initialize(cityWeatherInfo, time);
    temperatureText->SetText(std::to_string(temperature));
    temperatureUnitText->SetText(cityWeatherInfo.UnitSystem == UnitSystem::Metric ? celciusText : fahrenheitText);
}

}  // namespace Velquor
