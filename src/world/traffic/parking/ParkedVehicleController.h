#pragma once

#include "world/environment/EnvironmentInfo.h"
#include "world/traffic/VehicleSpawnOptions.h"
#include "world/traffic/parking/ParkedVehicleLocation.h"

namespace Velquor {

/// Fills some of the locations below it, once, when the scene's environment is first announced. More are taken at
/// night than at midday.
class ParkedVehicleController : public Component {
public:
    /// Clears the locations, so that the next announcement fills them anew.
    void OnEnvironmentDebugInitialized();
    float CalculateSpawnProbability(VelquorShared::PhaseOfDay phaseOfDay, float baseSpawnProbability) const;

protected:
    using Locations = std::vector<Ref<ParkedVehicleLocation>>;

    void Describe(Fields& fields) override;

private:
    virtual Locations FindLocations() const = 0;
    virtual int MaxAmount() const = 0;
    virtual void Dress(const Object& vehicle, const EnvironmentInfo& environmentInfo) {}

    void Created() override;
    Task<> OnEnvironmentInitialized(EnvironmentInfo environmentInfo);
    void SpawnVehicles(const EnvironmentInfo& environmentInfo);
    Task<> ParkAt(Ref<ParkedVehicleLocation> location, EnvironmentInfo environmentInfo);
    std::string ClassName() const { return TypeNameOf(typeid(*this)); }

    Ref<VehicleSpawnOptions> spawnableVehicles;
    float morningModifier = 1;
    float middayModifier = 0.5f;
    float afternoonModifier = 0.75f;
    float eveningModifier = 1.5f;
    float nightModifier = 2;

    std::vector<Ref<Object>> _parkedVehicles;
    bool _haveBeenSpawned = false;
};

}  // namespace Velquor
