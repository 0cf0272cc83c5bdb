/*
 * Switches objects on or off by comparing each environment snapshot with authored filters.
 * FilteredContent hides the objects at creation, listens for snapshots and applies the verdict of
 * ShouldEnable, which the two subclasses build from SelectionConfig::Accepts. One needs a single
 * set of filters to pass, the other any of several.
 */
#include "world/buildings/content/DynamicContent.h"

#include "world/buildings/content/ContentSpawner.h"
#include "world/environment/CityList.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {
namespace {

template <class T>
bool Allows(const std::vector<T>& filter, const T& value) {
    return filter.empty() || std::ranges::find(filter, value) != filter.end();
}

// Passes when at least one running event is listed. The empty test must come first: with no
// events, any_of is false and would reject even an absent filter.
bool AllowsAny(const std::vector<std::string>& keys, const std::vector<SeasonalEventGameDto>& events) {
    return keys.empty() || std::ranges::any_of(events, [&](const auto& event) { return Allows(keys, event.Key); });
}

}  // namespace

VQ_REGISTER(DynamicContent);
VQ_REGISTER(DynamicContentMultiSelect);

bool SelectionConfig::Accepts(const EnvironmentInfo& info, const std::string& city) const {
    const CityWeatherInfoDto& weather = info.weatherInfo;
    return Allows(onlyInClimateZones, weather.ClimateZone) && Allows(onlyInSeasons, weather.CurrentSeason) &&
           Allows(onlyInSnowCoverages, weather.SnowCoverage) && Allows(onlyInWeatherConditions, weather.Condition) &&
           Allows(onlyDuringTimesOfDay, info.phaseOfDay) && AllowsAny(onlyDuringSeasonalEvents, info.seasonalEvents) &&
           Allows(onlyInCities, city);
}

void SelectionConfig::Describe(Fields& fields) {
    VQ_FIELDS(fields, onlyInClimateZones, onlyInSeasons, onlyInSnowCoverages, onlyInWeatherConditions,
              onlyDuringTimesOfDay, onlyDuringSeasonalEvents, onlyInCities);
}

void FilteredContent::Created() {
    SetActive(false);
    Listen(DynamicEnvironmentController::OnInitialized,
           [this](const EnvironmentInfo& info) { SetActive(ShouldEnable(info)); });
}

// Catches up with a snapshot that is already there, so the objects need not wait for the next
// event.
void FilteredContent::Enabled() {
    if (const EnvironmentInfo* info = CurrentEnvironmentInfo()) SetActive(ShouldEnable(*info));
}

void FilteredContent::SetActive(bool active) {
    _isActive = active;
    // Without a content list the children are switched, never the object that carries this
    // component.
    for (const Ref<Object>& object : content.empty() ? Self()->Children() : content) object->SetActive(active);
}

void DynamicContent::Describe(Fields& fields) {
    FilteredContent::Describe(fields);
    // The filters are described into the component's own fields, so they are written as its
    // attributes and not as a nested element.
    _filters.Describe(fields);
    VQ_FIELDS(fields, onlyInCityList);
}

bool DynamicContent::ShouldEnable(const EnvironmentInfo& info) const {
    const std::string& city = info.cityInfo.Key;
    return _filters.Accepts(info, city) && (!onlyInCityList || Allows(onlyInCityList->GetCityKeys(), city));
}

void DynamicContentMultiSelect::Describe(Fields& fields) {
    FilteredContent::Describe(fields);
    VQ_FIELDS(fields, selectionConfigs);
}

// With no configs nothing passes and the content stays hidden, whereas one config with empty lists
// accepts everything.
bool DynamicContentMultiSelect::ShouldEnable(const EnvironmentInfo& info) const {
    return std::ranges::any_of(selectionConfigs,
                               [&](const SelectionConfig& config) { return config.Accepts(info, info.cityInfo.Name); });
}

}  // namespace Velquor
