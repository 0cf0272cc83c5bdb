#pragma once

#include "world/environment/lights/WindowMaterialOptions.h"
#include "world/traffic/parking/ParkedVehicleController.h"

namespace Velquor {

/// Parks cars, with glass that suits the hour and the weather.
class ParkedCarController : public ParkedVehicleController {
private:
    void Describe(Fields& fields) override;
    Locations FindLocations() const override;
    int MaxAmount() const override { return maxCarAmount; }
    void Dress(const Object& vehicle, const EnvironmentInfo& environmentInfo) override;

    int maxCarAmount = 8;
    Ref<WindowMaterialOptions> windowMaterialOptions;
};

}  // namespace Velquor
