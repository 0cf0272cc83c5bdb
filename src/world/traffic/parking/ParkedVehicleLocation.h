#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A place where a vehicle may be parked, facing forwards.
class ParkedVehicleLocation : public Component {
public:
    /// That it is taken, before the hour is considered.
    float GetBaseSpawnProbability() const { return baseSpawnProbability; }
    bool IsOppositeRotationAllowed() const { return allowOppositeRotation; }

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, allowOppositeRotation, baseSpawnProbability); }

    bool allowOppositeRotation = false;
    float baseSpawnProbability = 0.5f;
};

class ParkedCarLocation : public ParkedVehicleLocation {};

class ParkedBikeLocation : public ParkedVehicleLocation {};

}  // namespace Velquor
