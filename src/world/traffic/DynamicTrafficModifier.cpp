/*
 * Turns the environment into a traffic density whenever `OnInitialized` is raised. Each kind of
 * modifier adds at most one factor, and the controller found at creation receives the product.
 */
#include "world/traffic/DynamicTrafficModifier.h"

#include "world/environment/DynamicEnvironmentController.h"
#include "world/traffic/TrafficController.h"

namespace Velquor {
namespace {

bool Includes(const auto& list, const auto& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

VQ_REGISTER(DynamicTrafficModifier);

bool DynamicTrafficModifier::TimeOfDayModifier::Fits(const EnvironmentInfo& info) const {
    // An empty list of conditions fits nothing.
    return Includes(timeOfDayConditions, info.phaseOfDay);
}

bool DynamicTrafficModifier::WeatherModifier::Fits(const EnvironmentInfo& info) const {
    return Includes(weatherConditions, info.weatherInfo.Condition);
}

bool DynamicTrafficModifier::CityModifier::Fits(const EnvironmentInfo& info) const {
    return std::ranges::any_of(cityConditions, [&](const Ref<CityList>& cities) {
        return Includes(cities->GetCityKeys(), info.cityInfo.Key);
    });
}

void DynamicTrafficModifier::Describe(Fields& fields) {
    VQ_FIELDS(fields, timeOfDayModifiers, weatherModifiers, cityModifiers);
}

void DynamicTrafficModifier::Created() {
    const Ref<TrafficController> traffic = Require<TrafficController>();
    Listen(DynamicEnvironmentController::OnInitialized,
           [this, traffic](const EnvironmentInfo& info) { traffic->SetTrafficDensity(DensityFor(info)); });
}

float DynamicTrafficModifier::DensityFor(const EnvironmentInfo& info) const {
    // Stays empty until something fits, which keeps "no match" apart from a product of 1.
    std::optional<float> density;
    const auto applyFirstFit = [&](const auto& modifiers) {
        // The first fit wins, so the order within a list matters.
        const auto found = std::ranges::find_if(modifiers, [&](const auto& modifier) { return modifier.Fits(info); });
        // With 0.5 for the time of day, 0.8 for the weather and no fitting city, the result is 1 *
        // 0.5 * 0.8 = 0.4. The default density is not a factor.
        if (found != modifiers.end()) density = density.value_or(1) * found->trafficDensity;
    };
    applyFirstFit(timeOfDayModifiers);
    applyFirstFit(weatherModifiers);
    applyFirstFit(cityModifiers);
    return density.value_or(TrafficController::DEFAULT_TRAFFIC_DENSITY);
}

}  // namespace Velquor
