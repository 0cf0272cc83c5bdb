/*
 * Supplies the shared parking code with the car locations below this object, and gives each parked
 * car's windows a material for the current environment.
 */
#include "world/traffic/parking/ParkedCarController.h"

#include "world/environment/lights/WindowColors.h"
#include "world/traffic/parts/CarWindows.h"

namespace Velquor {

VQ_REGISTER(ParkedCarController);

void ParkedCarController::Describe(Fields& fields) {
    ParkedVehicleController::Describe(fields);
    VQ_FIELDS(fields, maxCarAmount, windowMaterialOptions);
}

ParkedVehicleController::Locations ParkedCarController::FindLocations() const {
    const auto found = FindAllInChildren<ParkedCarLocation>();
    // Copied one by one, since a vector of the derived references is not a vector of the base
    // ones.
    return {found.begin(), found.end()};
}

void ParkedCarController::Dress(const Object& vehicle, const EnvironmentInfo& environmentInfo) {
    const Ref<CarWindows> windows = vehicle.Find<CarWindows>();
    // Checked before the options, so a vehicle without windows causes no warning.
    if (!windows) return;
    if (!windowMaterialOptions) {
        Log::Warning("ParkedCarController is missing window material options");
        return;
    }
    windows->UpdateWindow(
        WindowColors::GetWindowGlassDefaultMaterialForEnvironment(*windowMaterialOptions, environmentInfo));
}

}  // namespace Velquor
