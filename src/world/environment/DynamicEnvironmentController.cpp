/*
 * Turns a city's weather record and the current time into one environment snapshot and spreads it
 * through the scene. A session or intro start leads through `Start` to `Initialize`, which drives
 * the sun, moon, sky and weather effects, then hands the snapshot to `LevelManager` and raises the
 * events. `Update` repeats `Initialize` with the stored city, weather and seasonal events and a
 * fresh time. `Stop` empties `_weatherInfo`, and that alone ends the repeats.
 */
#include "world/environment/DynamicEnvironmentController.h"

#include "app/GameManager.h"
#include "app/managers/LevelManager.h"
#include "conversation/session/SessionState.h"
#include "onboarding/intro/IntroStateOne.h"
#include "services/localization/TimeHelper.h"
#include "world/environment/CelestialBodyBaseController.h"
#include "world/environment/SkyBoxController.h"
#include "world/environment/weather/WeatherEffectsController.h"

namespace Velquor {

using namespace VelquorShared;

namespace {

/// Where a reply's weather is not optional, a missing one reads as a record without sunrise and sunset.
CityWeatherInfoDto WeatherOrDefault(const std::optional<CityWeatherInfoDto>& weather, const CityGameDto& city) {
    // A record is dropped only when both times are unset, so one with just a sunrise is kept. The
    // substitute depends on the city's climate zone and uses summer whatever the date.
    const bool isKnown =
        weather && (weather->SunriseTimeLocalized != DateTime() || weather->SunsetTimeLocalized != DateTime());
    return isKnown ? *weather : CityWeatherInfoDto::GetDefault(city.ClimateZone, ClimateSeason::Summer);
}

}  // namespace

VQ_REGISTER(DynamicEnvironmentController);

void DynamicEnvironmentController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, sunController, moonController, skyBoxController, weatherEffectsController);
    VQ_FIELDS(fields, twilightDuration);
}

void DynamicEnvironmentController::Created() {
    Listen(SessionState::OnSessionStarted, [this](const SessionState::SessionInfoEventArgs& session) {
        Start(session.CityGameDto, session.CityWeatherInfoDto, session.SeasonalEvents);
    });
    Listen(IntroStateOne::OnIntroSessionStarted,
           [this](const StartIntroResponseDto& intro) { Start(intro.City, intro.WeatherInfo, intro.SeasonalEvents); });
    Listen(SessionState::OnSessionEnded, &DynamicEnvironmentController::Stop);
    Listen(IntroStateOne::OnIntroFinished, &DynamicEnvironmentController::Stop);
}

void DynamicEnvironmentController::Update() {
    // The interval counts from the last `Initialize`, whoever called it: after a run at 100 s the
    // next comes at 160 s.
    if (!_updatesEnabled || !_weatherInfo || Clock::RealTime() - _lastInitializedTime < UPDATE_INTERVAL_SECONDS) return;
    // The arguments are copied into by-value parameters, so `Initialize` can move them back into
    // the fields they came from.
    Initialize(_cityInfo, *_weatherInfo, _seasonalEvents, TimeHelper::GetCurrentTime());
}

void DynamicEnvironmentController::Start(const CityGameDto& city, const std::optional<CityWeatherInfoDto>& weather,
                                         const SeasonalEvents& seasonalEvents) {
    // Comes before `Initialize`, so `LevelManager` already has this controller when the event
    // handlers run.
    GameManager::Instance->LevelManager->SetActiveDynamicEnvironmentController(this);
    Initialize(city, WeatherOrDefault(weather, city), seasonalEvents, TimeHelper::GetCurrentTime());
}

void DynamicEnvironmentController::Stop() {
    GameManager::Instance->LevelManager->SetActiveDynamicEnvironmentController({});
    // Only the weather is cleared. `_environmentInfo` stays, so `IsInitialized` remains true and
    // `OnDestroyed` still carries the last snapshot.
    _weatherInfo.reset();
}

void DynamicEnvironmentController::Initialize(CityGameDto cityInfo, CityWeatherInfoDto weatherInfo,
                                              SeasonalEvents seasonalEvents, DateTime currentTime) {
    _cityInfo = std::move(cityInfo);
    _weatherInfo = weatherInfo;
    _seasonalEvents = std::move(seasonalEvents);
    _currentTime = currentTime;
    _lastInitializedTime = Clock::RealTime();

    // Computed once and shared, so that sun, moon, sky and snapshot agree on the hour.
    const TimeOfDayDetails time(weatherInfo, currentTime, twilightDuration);
    sunController->Initialize(weatherInfo, time.dayProgress);
    moonController->Initialize(weatherInfo, time.nightProgress);
    skyBoxController->Initialize(weatherInfo, time.currentHour, time.sunriseHour, time.sunsetHour, twilightDuration);
    weatherEffectsController->Initialize(weatherInfo);

    // The first initializer fills the `TimeOfDayDetails` base. City and events come from the
    // fields because their parameters have been moved from, while `weatherInfo` was copied and is
    // still whole.
    const EnvironmentInfo info{time, _cityInfo, weatherInfo, _seasonalEvents, currentTime, time.Phase()};
    // Stored here and in `LevelManager` before the events are raised, so a handler that reads the
    // stored snapshot finds the one it was passed.
    _environmentInfo = info;
    GameManager::Instance->LevelManager->SetLatestEnvironmentInfo(info);
    OnInitialized.Raise(info);
    OnLateInitialized.Raise(info);
}

}  // namespace Velquor
