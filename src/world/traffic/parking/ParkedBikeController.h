/*
 * Parks bikes: the base class does the choosing and placing, and bikes get no dressing after it.
 */
#pragma once

#include "world/traffic/parking/ParkedVehicleController.h"

namespace Velquor {

class ParkedBikeController : public ParkedVehicleController {
private:
    void Describe(Fields& fields) override;
    Locations FindLocations() const override;
    int MaxAmount() const override { return maxBikeAmount; }

    int maxBikeAmount = 8;
};

}  // namespace Velquor
