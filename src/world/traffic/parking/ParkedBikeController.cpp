/*
 * Supplies the shared parking code with the bike locations below this object and with their limit.
 */
#include "world/traffic/parking/ParkedBikeController.h"

namespace Velquor {

VQ_REGISTER(ParkedBikeController);

void ParkedBikeController::Describe(Fields& fields) {
    // Keeps the vehicles and the phase modifiers among the fields.
    ParkedVehicleController::Describe(fields);
    VQ_FIELDS(fields, maxBikeAmount);
}

ParkedVehicleController::Locations ParkedBikeController::FindLocations() const {
    const auto found = FindAllInChildren<ParkedBikeLocation>();
    return {found.begin(), found.end()};
}

}  // namespace Velquor
