#pragma once

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "records/city/CityWeatherInfoDto.h"

namespace Velquor {

class Sky;

/// Shows the weather's day and night skies, blended by the hour, and turns their clouds with the wind.
class SkyBoxController : public Component {
public:
    static constexpr float ANIM_DURATION = 3;
    static constexpr float WIND_SPEED_METER_PER_SECOND_MAX = 30;

    struct SkyBoxConditionPair {
        std::vector<VelquorShared::WeatherCondition> weatherConditions;
        AssetReference skyBoxDayReference;
        AssetReference skyBoxNightReference;

        void Describe(Fields& fields);
    };

    /// Times are hours of the day. The first sky appears at once, and later changes of the hour glide.
    void Initialize(const VelquorShared::CityWeatherInfoDto& weatherInfo, float currentHour, float sunriseHour,
                    float sunsetHour, float twilightDuration);

private:
    void Describe(Fields& fields) override;

    Task<> ChangeSky(SkyBoxConditionPair skyBox, float night, float windSpeed);
    /// None when it fails.
    Task<MaterialPtr> LoadSky(AssetReference reference);
    /// 0 is day and 1 is night.
    void UpdateTimeOfDay(float night);
    void UpdateCloudSpeed(float windSpeed);

    Ref<Sky> sky;
    float intensityMultiplierDay = 0.95f;
    float intensityMultiplierNight = 0.5f;
    float cloudRotationSpeedMin = 0;
    float cloudRotationSpeedMax = 5;
    /// The first is also for weather that none lists.
    std::vector<SkyBoxConditionPair> skyBoxes;

    MaterialPtr _dayInstance;
    MaterialPtr _nightInstance;
    std::optional<VelquorShared::WeatherCondition> _lastCondition;
    CancellationSource _loading;
    bool _initialized = false;
    Sequence _sequence;
};

}  // namespace Velquor
