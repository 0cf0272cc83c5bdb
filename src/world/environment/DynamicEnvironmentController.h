#pragma once

// Gives a city scene its season, weather and hour. Each level has one, in the template environment/Environment.
//
//   Listen(DynamicEnvironmentController::OnInitialized, [this](const EnvironmentInfo& info) { ... });
//
// It is idle until a session or the intro starts in its scene. From then until that ends it announces a new snapshot
// every minute. What is enabled later asks `LevelManager` for the latest one. Main thread.

#include "engine/Engine.h"
#include "world/environment/EnvironmentInfo.h"

namespace Velquor {

class MoonController;
class SkyBoxController;
class SunController;
class WeatherEffectsController;

class DynamicEnvironmentController : public Component {
public:
    using SeasonalEvents = std::vector<VelquorShared::SeasonalEventGameDto>;

    static constexpr double UPDATE_INTERVAL_SECONDS = 60;

    static inline Event<EnvironmentInfo> OnInitialized;
    /// After every handler of `OnInitialized`.
    static inline Event<EnvironmentInfo> OnLateInitialized;
    /// With none when nothing was ever announced.
    static inline Event<std::optional<EnvironmentInfo>> OnDestroyed;

    void Initialize(VelquorShared::CityGameDto cityInfo, VelquorShared::CityWeatherInfoDto weatherInfo,
                    SeasonalEvents seasonalEvents, DateTime currentTime);
    bool IsInitialized() const { return _environmentInfo.has_value(); }
    void SetUpdatesEnabled(bool enable) { _updatesEnabled = enable; }

    const VelquorShared::CityGameDto& GetCurrentCityInfo() const { return _cityInfo; }
    /// None before the session and after it.
    const std::optional<VelquorShared::CityWeatherInfoDto>& GetCurrentWeatherInfo() const { return _weatherInfo; }
    const SeasonalEvents& GetCurrentSeasonalEvents() const { return _seasonalEvents; }
    DateTime GetCurrentTime() const { return _currentTime; }
    const std::optional<EnvironmentInfo>& GetCurrentEnvironmentInfo() const { return _environmentInfo; }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;
    void Destroyed() override { OnDestroyed.Raise(_environmentInfo); }

    void Start(const VelquorShared::CityGameDto& city, const std::optional<VelquorShared::CityWeatherInfoDto>& weather,
               const SeasonalEvents& seasonalEvents);
    void Stop();

    Ref<SunController> sunController;
    Ref<MoonController> moonController;
    Ref<SkyBoxController> skyBoxController;
    Ref<WeatherEffectsController> weatherEffectsController;
    /// Half the length of each twilight, in hours.
    float twilightDuration = 0.5f;

    VelquorShared::CityGameDto _cityInfo;
    std::optional<VelquorShared::CityWeatherInfoDto> _weatherInfo;
    SeasonalEvents _seasonalEvents;
    DateTime _currentTime;
    std::optional<EnvironmentInfo> _environmentInfo;
    double _lastInitializedTime = 0;
    bool _updatesEnabled = true;
};

}  // namespace Velquor
