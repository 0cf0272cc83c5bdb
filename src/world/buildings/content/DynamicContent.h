#pragma once

// Objects that exist only in some climates, seasons, weathers, hours or cities.
//
//   <Object name="Snowman">
//     <DynamicContent onlyInSnowCoverages="Moderate Heavy"/>
//     <Object template="..."/>
//   </Object>
//
// They are hidden until the first environment snapshot, and decided anew with each one.

#include "engine/Engine.h"
#include "world/environment/EnvironmentInfo.h"

namespace Velquor {

class CityList;

/// An empty list accepts everything.
struct SelectionConfig {
    std::vector<ClimateZone> onlyInClimateZones;
    std::vector<ClimateSeason> onlyInSeasons;
    std::vector<SnowCoverage> onlyInSnowCoverages;
    std::vector<WeatherCondition> onlyInWeatherConditions;
    std::vector<PhaseOfDay> onlyDuringTimesOfDay;
    std::vector<std::string> onlyDuringSeasonalEvents;
    std::vector<std::string> onlyInCities;

    bool Accepts(const EnvironmentInfo& info, const std::string& city) const;
    void Describe(Fields& fields);
};

class FilteredContent : public Component {
public:
    void SetActive(bool active);
    virtual bool ShouldEnable(const EnvironmentInfo& info) const = 0;

protected:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, content); }

private:
    void Created() override;
    void Enabled() override;

    /// By default the children.
    std::vector<Ref<Object>> content;

    bool _isActive = false;
};

/// Shows its content when all of its filters pass. It knows cities by their keys.
class DynamicContent : public FilteredContent {
public:
    bool ShouldEnable(const EnvironmentInfo& info) const override;

private:
    void Describe(Fields& fields) override;

    SelectionConfig _filters;
    Ref<CityList> onlyInCityList;
};

/// Shows its content when any of its sets of filters passes. It knows cities by their names.
class DynamicContentMultiSelect : public FilteredContent {
public:
    bool ShouldEnable(const EnvironmentInfo& info) const override;

private:
    void Describe(Fields& fields) override;

    std::vector<SelectionConfig> selectionConfigs;
};

}  // namespace Velquor
