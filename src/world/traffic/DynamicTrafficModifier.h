#pragma once

#include "world/environment/CityList.h"
#include "world/environment/EnvironmentInfo.h"

namespace Velquor {

/// Sets the density of the `TrafficController` beside it to the product of the first modifier of each kind that fits
/// the environment, or to the default when none does.
class DynamicTrafficModifier : public Component {
private:
    struct TimeOfDayModifier {
        float trafficDensity = 1;
        std::vector<VelquorShared::PhaseOfDay> timeOfDayConditions;

        void Describe(Fields& fields) { VQ_FIELDS(fields, trafficDensity, timeOfDayConditions); }
        bool Fits(const EnvironmentInfo& info) const;
    };

    struct WeatherModifier {
        float trafficDensity = 1;
        std::vector<VelquorShared::WeatherCondition> weatherConditions;

        void Describe(Fields& fields) { VQ_FIELDS(fields, trafficDensity, weatherConditions); }
        bool Fits(const EnvironmentInfo& info) const;
    };

    struct CityModifier {
        float trafficDensity = 1;
        std::vector<Ref<CityList>> cityConditions;

        void Describe(Fields& fields) { VQ_FIELDS(fields, trafficDensity, cityConditions); }
        bool Fits(const EnvironmentInfo& info) const;
    };

    void Describe(Fields& fields) override;
    void Created() override;
    float DensityFor(const EnvironmentInfo& info) const;

    std::vector<TimeOfDayModifier> timeOfDayModifiers;
    std::vector<WeatherModifier> weatherModifiers;
    std::vector<CityModifier> cityModifiers;
};

}  // namespace Velquor
