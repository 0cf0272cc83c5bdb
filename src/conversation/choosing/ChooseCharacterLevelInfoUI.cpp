/*
 * Passes the level, the city's time system and the weather on to three badges. The time and the
 * weather badge work from one time zone offset, read once per call.
 */
#include "conversation/choosing/ChooseCharacterLevelInfoUI.h"

#include "services/localization/TimeHelper.h"
#include "ui/common/badges/places/LevelInfoUI.h"
#include "ui/common/badges/places/TimeInfoUI.h"
#include "ui/common/badges/places/WeatherInfoUI.h"

namespace Velquor {

VQ_REGISTER(ChooseCharacterLevelInfoUI);

void ChooseCharacterLevelInfoUI::Describe(Fields& fields) {
    SessionHeaderUI::Describe(fields);
    VQ_REQUIRED(fields, levelInfoUI, timeInfoUI, weatherInfoUI);
}

void ChooseCharacterLevelInfoUI::Initialize(const LevelGameDto& level, const CityGameDto& city,
                                            const std::optional<CityWeatherInfoDto>& weather) {
    const int offset = TimeHelper::GetTimeZoneOffset();
    levelInfoUI->Initialize(level);
    timeInfoUI->Initialize(city.TimeSystem, offset);
    // Set in both cases, so a call without weather hides a badge that an earlier call had shown,
    // and the badge is then not filled.
    weatherInfoUI->Self()->SetActive(weather.has_value());
    if (weather) weatherInfoUI->Initialize(*weather, TimeHelper::GetCurrentTime(offset));
}

}  // namespace Velquor
