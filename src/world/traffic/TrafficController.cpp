/*
 * Keeps a street network supplied with cars, up to a number set by the traffic density. A first
 * batch is placed on the first frame; after that, each frame may start one more car at a random
 * start waypoint. Loading and setting up run in coroutines that are not awaited here, so a car may
 * appear some time after the decision. The vehicle count rises when a car is set up and falls when
 * it reports the end of its route, which makes room for another.
 */
#include "world/traffic/TrafficController.h"

#include "engine/core/Random.h"
#include "world/environment/DynamicEnvironmentController.h"
#include "world/environment/lights/WindowColors.h"
#include "world/traffic/Car.h"
#include "world/traffic/parts/CarWindows.h"

namespace Velquor {
namespace {

constexpr float SCALING_DURATION = 0.5f;

}  // namespace

VQ_REGISTER(TrafficController);

void TrafficController::Describe(Fields& fields) {
    VQ_FIELDS(fields, vehicleSpawnOptions, vehicleOptions, minSpawnRate, maxSpawnRate, minVehiclesAllowed,
              maxVehiclesAllow, minSpawnChance, maxSpawnChance, initialStartPercentage, startWaypoints,
              windowMaterialOptions, _trafficDensity);
}

void TrafficController::Created() {
    if (vehicleSpawnOptions) {
        vehicleOptions = vehicleSpawnOptions->GetVehicleOptions();
    } else {
        Log::Warning("TrafficController: No VehicleSpawnOptions scriptable object. Using options in scene");
    }
    Listen(DynamicEnvironmentController::OnInitialized, &TrafficController::OnEnvironmentInitialized);
}

void TrafficController::FirstFrame() {
    SpawnInitialCars();
    _lastSpawnCheckTime = Clock::RealTime();
}

void TrafficController::Update() {
    if (!ShouldSpawnVehicle()) return;
    if (const Ref<CarWaypoint> start = GetRandomStartWaypoint()) TrySpawnVehicle(start);
}

void TrafficController::OnEnvironmentInitialized(const EnvironmentInfo& environmentInfo) {
    _environmentInfo = environmentInfo;
    if (!windowMaterialOptions) {
        Log::Warning("TrafficController is missing window material options");
        return;
    }
    // Used when a car is set up; those already driving keep their windows.
    _carWindowMaterial =
        WindowColors::GetWindowGlassDefaultMaterialForEnvironment(*windowMaterialOptions, environmentInfo);
}

int TrafficController::VehiclesAllowed() const {
    // Rounds to the nearest number, and a half to the even one in the default rounding mode:
    // halfway between 4 and 9 is 6.5, which gives 6.
    return static_cast<int>(std::nearbyint(Lerp(minVehiclesAllowed, maxVehiclesAllow, _trafficDensity)));
}

void TrafficController::SpawnInitialCars() {
    std::vector<Ref<CarWaypoint>> candidates = FindAllInChildren<CarWaypoint>();
    std::erase_if(candidates, [](const Ref<CarWaypoint>& waypoint) { return !waypoint->IsUsedForInitialSpawn(); });
    if (candidates.empty()) {
        Log::Warning("No Waypoints for initial spawning found");
        return;
    }
    Random::Shuffle(candidates);
    // Truncated, so 15 allowed cars at a share of 0.5 make 7. The loop also ends with the
    // candidates, and no waypoint is used twice.
    const int wanted = static_cast<int>(static_cast<float>(VehiclesAllowed()) * initialStartPercentage);
    for (int i = 0; i < wanted && i < std::ssize(candidates); ++i) TrySpawnVehicle(candidates[i]);
}

bool TrafficController::ShouldSpawnVehicle() {
    if (VehiclesAllowed() <= _currentVehicleCount) return false;
    if (Clock::RealTime() - _lastSpawnCheckTime < Lerp(minSpawnRate, maxSpawnRate, _trafficDensity)) return false;
    // The chance is a percentage: the roll gives 0 to 99, so a chance of 30 wins with 0 to 29.
    // Only a win restarts the wait; after a loss the next frame rolls again.
    if (Lerp(minSpawnChance, maxSpawnChance, _trafficDensity) <= static_cast<float>(Random::Range(0, 100)))
        return false;
    _lastSpawnCheckTime = Clock::RealTime();
    return true;
}

Ref<CarWaypoint> TrafficController::GetRandomStartWaypoint() {
    const int count = static_cast<int>(startWaypoints.size());
    // The roll needs a second waypoint to move on to. With 4 waypoints and a last index of 2,
    // steps of 1 to 3 lead to 3, 0 or 1.
    if (count < 2) {
        Log::Error("No next waypoint found for initial spawn.");
        return {};
    }
    // Any but the previous one.
    _lastRolledIndex = (_lastRolledIndex + Random::Range(1, count)) % count;
    return startWaypoints[_lastRolledIndex];
}

Task<> TrafficController::TrySpawnVehicle(Ref<CarWaypoint> startWaypoint) {
    const Ref<Waypoint> next = startWaypoint->GetRandomNextWaypoint();
    // Without a next waypoint there is no direction to face and no route to drive.
    if (!next) co_return;
    const Vec3 position = startWaypoint->GetPosition();
    const Pose pose{position, LookRotation(next->GetPosition() - position)};

    const Ref<Object> original = co_await VehicleSpawnOptions::LoadRandomVehicle(
        VehicleSpawnOptions::BagOf(vehicleOptions), "TrafficController");
    if (original) InitializeAndAnimateVehicle(Instantiate(original, Self(), pose), startWaypoint);
}

Task<> TrafficController::InitializeAndAnimateVehicle(Ref<Object> newVehicle, Ref<CarWaypoint> startWaypoint) {
    // `Initialize` must come after the car's first frame, so the new vehicle waits for a frame at
    // scale 0, where it cannot be seen.
    newVehicle->SetLocalScale(0);
    co_await NextFrame();

    const Ref<Car> car = newVehicle->Find<Car>();
    if (!car) {
        Log::Error("TrafficController: Vehicle template does not contain Car component");
        newVehicle->Destroy();
        co_return;
    }
    if (car->IsVisible()) {
        Animate(newVehicle, Prop::Scale, Vec3(1), SCALING_DURATION).SetEase(Ease::OutQuad);
    } else {
        newVehicle->SetLocalScale(1);
    }
    // Listening and counting must precede `Initialize`. That call can end the route at once if the
    // start waypoint offers no next one, and `RemoveVehicle` then lowers the count.
    Listen(car->OnDestroyCar, &TrafficController::RemoveVehicle);
    ++_currentVehicleCount;
    car->Initialize(startWaypoint);

    const Ref<CarWindows> windows = newVehicle->Find<CarWindows>();
    if (windows && _carWindowMaterial) windows->UpdateWindow(_carWindowMaterial);
}

void TrafficController::RemoveVehicle(Ref<Car> car) {
    const Ref<Object> vehicle = car->Self();
    if (car->IsVisible()) {
        Animate(vehicle, Prop::Scale, Vec3(0), SCALING_DURATION).SetEase(Ease::InQuad).OnComplete([vehicle] {
            vehicle->Destroy();
        });
    } else {
        vehicle->Destroy();
    }
    // Lowered at once, so a new car may start while this one is still shrinking.
    --_currentVehicleCount;
}

}  // namespace Velquor
