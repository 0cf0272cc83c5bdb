#pragma once

// Plants and ground that follow the city's climate, season, frost and snow.
//
//   <DynamicGrassController>
//     <materials><Slot renderer="#Blades"/></materials>
//     <customLooks>
//       <Climate climateZones="Temperate Boreal"><seasons><Season season="Spring" color="#8FC35C"/></seasons></Climate>
//     </customLooks>
//   </DynamicGrassController>
//
// Colours go into the renderers' property blocks, so no material is copied or changed. Main thread.

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "world/environment/EnvironmentInfo.h"

namespace Velquor {

class DynamicVegetationController : public Component {
public:
    struct MaterialCustomizer {
        Ref<Renderer> renderer;
        size_t materialIndex = 0;

        void Describe(Fields& fields) { VQ_FIELDS(fields, renderer, materialIndex); }
    };

    template <class Look>
    struct SeasonCustomizer {
        ClimateSeason season{};
        Look looks;

        void Describe(Fields& fields) {
            VQ_FIELDS(fields, season);
            looks.Describe(fields);
        }
    };

    template <class Look>
    struct ClimateZoneCustomizer {
        std::vector<ClimateZone> climateZones;
        std::vector<SeasonCustomizer<Look>> seasons;

        void Describe(Fields& fields) { VQ_FIELDS(fields, climateZones, seasons); }
    };

    template <class Look>
    using Looks = std::vector<ClimateZoneCustomizer<Look>>;
    using Materials = std::vector<MaterialCustomizer>;
    using Renderers = std::vector<Ref<Renderer>>;

    virtual void AdaptToClimateAndSeason(const CityWeatherInfoDto& weather) = 0;

    /// Only the first entry that lists the zone counts. Null when that lacks the season, or when there is none.
    template <class Look>
    static const Look* GetCustomLookForClimateAndSeason(const Looks<Look>& customizers, ClimateZone zone,
                                                        ClimateSeason season) {
        for (const auto& [zones, seasons] : customizers) {
            if (std::ranges::find(zones, zone) == zones.end()) continue;
            const auto found = std::ranges::find(seasons, season, &SeasonCustomizer<Look>::season);
            return found == seasons.end() ? nullptr : &found->looks;
        }
        return nullptr;
    }

    static float GetBlendFactorForSnowCoverageAndTemperature(SnowCoverage snowCoverage, double temperatureCelsius,
                                                             float intensity);
    /// Moved towards white.
    static Color GetAdjustedColorForSnowAndTemperature(const CityWeatherInfoDto& weather, Color color, float intensity);

protected:
    virtual void OnDynamicEnvironmentChanged(const EnvironmentInfo& info) { AdaptToClimateAndSeason(info.weatherInfo); }

    /// Logs a miss.
    template <class Look>
    static const Look* LookFor(const Looks<Look>& customizers, const CityWeatherInfoDto& weather,
                               std::string_view reporter = "DynamicVegetationController") {
        const Look* look = GetCustomLookForClimateAndSeason(customizers, weather.ClimateZone, weather.CurrentSeason);
        if (!look) ReportMissingLook(reporter, weather);
        return look;
    }

    static void Whiten(const Materials& materials, const CityWeatherInfoDto& weather, Color color, float intensity);
    static void ChangeMaterialColors(const Materials& materials, Color color);
    static void ChangeMaterialSmoothness(const Materials& materials, float smoothness);
    static void SetRenderersActive(const Renderers& renderers, bool active);

private:
    void Created() override;

    static void ReportMissingLook(std::string_view reporter, const CityWeatherInfoDto& weather);
};

}  // namespace Velquor
