/*
 * Declares the component that joins weather, viewpoint and sound. Initialize is the only call made
 * from outside; the handlers react to session events and pass through the same choice of effect.
 * The settings divide into those for sight indoors, those for placement outdoors, and the assets
 * for each kind of weather.
 */
#pragma once

#include "world/environment/weather/WeatherEffectLocation.h"

namespace Velquor {

class Spot;
class View;

/// Plays the weather's sounds, and shows its particles only where the learner looks: outdoors at one location that it
/// makes in front of them, indoors at the authored locations in sight.
class WeatherEffectsController : public Component {
public:
    using WeatherEffectType = Velquor::WeatherEffectType;

    /// Does nothing while condition and temperature stay the same.
    void Initialize(const VelquorShared::CityWeatherInfoDto& weatherInfo);

private:
    // The type decides which authored locations may show the effect, and the reference is the
    // asset they load.
    struct Effect {
        WeatherEffectType type;
        AssetReference reference;
    };

    void Describe(Fields& fields) override;
    void Created() override;

    // Repeats the placement for whatever is on screen, for weather that arrives after the spot or
    // view was chosen.
    void PlaceForCurrentView();
    void HandleSpotChosen(Ref<Spot> spot);
    void HandleViewChosen(Ref<View> view);
    void HandleSummaryViewChosen(Ref<View> view);

    std::optional<Effect> ChooseEffect() const;
    bool IsInSight(const Object& viewer, Vec3 position) const;
    void ShowAuthoredLocations(const Object& viewer);
    void CreateLocation(Vec3 position, std::optional<float> radius = {});
    void ClearLocations();

    std::vector<Ref<Object>> ChooseSounds() const;
    void SpawnSounds();

    Ref<Object> soundEffectsParent;
    Ref<Object> weatherEffectLocationsParent;
    Ref<Object> weatherEffectLocationTemplate;

    // Full opening in degrees, half of it to each side of the viewer's forward direction.
    float weatherEffectConeAngle = 100;
    float weatherEffectConeDistance = 50;
    float weatherEffectProximityDistance = 2;
    float weatherEffectSpotOffset = 5;
    float weatherEffectSpotHeight = 2;
    float weatherEffectViewHeight = 4;
    // Scales the radius that just reaches the outermost point, so a value above 1 leaves a margin.
    float weatherEffectViewRadiusMultiplier = 1.5f;
    float weatherEffectViewSessionSummaryOffset = 8;
    float weatherEffectViewSessionSummaryHeight = 4;

    AssetReference rainLightReference;
    AssetReference rainMediumReference;
    AssetReference rainHeavyReference;
    AssetReference icyRainReference;
    AssetReference snowLightReference;
    AssetReference snowMediumReference;
    AssetReference snowHeavyReference;
    AssetReference airColdReference;

    Ref<Object> rainLightSoundTemplate;
    Ref<Object> rainMediumSoundTemplate;
    Ref<Object> rainHeavySoundTemplate;
    Ref<Object> thunderStormSoundTemplate;
    Ref<Object> windSoundTemplate;
    Ref<Object> iceAndSnowSoundTemplate;

    // Empty until the first Initialize, which therefore always goes through.
    std::optional<VelquorShared::CityWeatherInfoDto> _weatherInfo;
    std::vector<Ref<WeatherEffectLocation>> _weatherEffectStaticLocations;
    // Null indoors and whenever the weather has no effect to show.
    Ref<WeatherEffectLocation> _currentDynamicWeatherLocation;
};

}  // namespace Velquor
