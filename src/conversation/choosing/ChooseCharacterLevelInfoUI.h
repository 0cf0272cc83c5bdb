#pragma once

#include "conversation/choosing/SessionHeaderUI.h"
#include "engine/Engine.h"
#include "records/session/Session.h"

namespace Velquor {

class LevelInfoUI;
class TimeInfoUI;
class WeatherInfoUI;

/// Where the learner is, with the time and the weather there.
class ChooseCharacterLevelInfoUI : public SessionHeaderUI {
public:
    void Initialize(const LevelGameDto& level, const CityGameDto& city,
                    const std::optional<CityWeatherInfoDto>& weather);

private:
    void Describe(Fields& fields) override;

    Ref<LevelInfoUI> levelInfoUI;
    Ref<TimeInfoUI> timeInfoUI;
    Ref<WeatherInfoUI> weatherInfoUI;
};

}  // namespace Velquor
