/*
 * Waits for the environment to be announced, then walks the locations in random order and rolls
 * for each whether it is taken. Each hit starts a load of its own, and the vehicle appears when
 * that load ends. The flag for a finished filling and the list of vehicles are reset together,
 * which lets a later announcement fill the locations again.
 */
#include "world/traffic/parking/ParkedVehicleController.h"

#include "engine/core/Random.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

void ParkedVehicleController::Describe(Fields& fields) {
    VQ_FIELDS(fields, spawnableVehicles, morningModifier, middayModifier, afternoonModifier, eveningModifier,
              nightModifier);
}

void ParkedVehicleController::Created() {
    Listen(DynamicEnvironmentController::OnInitialized,
           [this](const EnvironmentInfo& info) { OnEnvironmentInitialized(info); });
}

// The environment is taken by value, as the listener's reference need not outlive the wait.
Task<> ParkedVehicleController::OnEnvironmentInitialized(EnvironmentInfo environmentInfo) {
    co_await NextFrame();
    // Checked after the wait, so two announcements in the same frame still fill the locations only
    // once.
    if (_haveBeenSpawned) co_return;
    if (!spawnableVehicles) {
        Log::Warning("{} has no VehicleSpawnOptions", ClassName());
        co_return;
    }
    _haveBeenSpawned = true;
    SpawnVehicles(environmentInfo);
}

void ParkedVehicleController::OnEnvironmentDebugInitialized() {
    // The list is emptied first; entries whose vehicle is already gone are passed over.
    for (const Ref<Object>& vehicle : std::exchange(_parkedVehicles, {})) {
        if (vehicle) vehicle->Destroy();
    }
    _haveBeenSpawned = false;
}

float ParkedVehicleController::CalculateSpawnProbability(VelquorShared::PhaseOfDay phaseOfDay,
                                                         float baseSpawnProbability) const {
    // The phase's number is the index here, so the order must match `PhaseOfDay`. A phase beyond
    // the array counts as 1. With the default modifiers, a base of 0.75 gives 0.375 at midday and
    // is capped from 1.5 to 1 at night.
    const std::array byPhase = {morningModifier, middayModifier, afternoonModifier, eveningModifier, nightModifier};
    const auto phase = static_cast<size_t>(phaseOfDay);
    return std::min((phase < byPhase.size() ? byPhase[phase] : 1) * baseSpawnProbability, 1.f);
}

void ParkedVehicleController::SpawnVehicles(const EnvironmentInfo& environmentInfo) {
    Locations locations = FindLocations();
    // Without this, the limit would favour the locations that are found first.
    Random::Shuffle(locations);
    int taken = 0;
    for (const Ref<ParkedVehicleLocation>& location : locations) {
        if (taken >= MaxAmount()) return;
        const float chance = CalculateSpawnProbability(environmentInfo.phaseOfDay, location->GetBaseSpawnProbability());
        // A roll of exactly 0 would not exceed a chance of 0, hence the separate test.
        if (chance <= 0 || Random::Value() > chance) continue;
        ParkAt(location, environmentInfo);
        // Counts loads that were started, so one that fails still uses up a place under the limit.
        ++taken;
    }
}

Task<> ParkedVehicleController::ParkAt(Ref<ParkedVehicleLocation> location, EnvironmentInfo environmentInfo) {
    const auto bag = VehicleSpawnOptions::BagOf(spawnableVehicles->GetVehicleOptions());
    const Ref<Object> original = co_await VehicleSpawnOptions::LoadRandomVehicle(bag, ClassName());
    if (!original) co_return;

    const Ref<Object> place = location->Self();
    const Ref<Object> vehicle = Instantiate(original, place, Pose{place->Position(), place->Rotation()});
    if (location->IsOppositeRotationAllowed() && Random::Value() > 0.5f) vehicle->Rotate({0, 180, 0});
    _parkedVehicles.push_back(vehicle);
    Dress(*vehicle, environmentInfo);
}

}  // namespace Velquor
