#pragma once

// A level's moving traffic. The controller is the root of a network of `CarWaypoint`s and owns the cars on it: it puts
// some on the road at once, adds more at the start waypoints, and removes each at the end of its route. A
// `DynamicTrafficModifier` beside it makes the density follow the hour, the weather and the city. Main thread.
//
// assets/templates/traffic/Streets.xml is such a network.

#include "world/environment/EnvironmentInfo.h"
#include "world/environment/lights/WindowMaterialOptions.h"
#include "world/traffic/VehicleSpawnOptions.h"

namespace Velquor {

class Car;
class CarWaypoint;

class TrafficController : public Component {
public:
    static constexpr float DEFAULT_TRAFFIC_DENSITY = 0.5f;

    /// Counts from 0 to 1. A lower density removes no car; it only holds back new ones.
    void SetTrafficDensity(float trafficDensity) { _trafficDensity = trafficDensity; }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void Update() override;

    void OnEnvironmentInitialized(const EnvironmentInfo& environmentInfo);
    int VehiclesAllowed() const;
    void SpawnInitialCars();
    bool ShouldSpawnVehicle();
    Ref<CarWaypoint> GetRandomStartWaypoint();
    Task<> TrySpawnVehicle(Ref<CarWaypoint> startWaypoint);
    Task<> InitializeAndAnimateVehicle(Ref<Object> newVehicle, Ref<CarWaypoint> startWaypoint);
    void RemoveVehicle(Ref<Car> car);

    Ref<VehicleSpawnOptions> vehicleSpawnOptions;
    /// For a controller without the asset.
    std::vector<VehicleSpawnOptions::SpawnOption> vehicleOptions;
    /// Each "min" holds at density 0, and each "max" at 1. The rates are the seconds between spawns.
    float minSpawnRate = 5;
    float maxSpawnRate = 1;
    float minVehiclesAllowed = 1;
    float maxVehiclesAllow = 25;
    /// In percent, for each frame once a spawn is due.
    float minSpawnChance = 20;
    float maxSpawnChance = 100;
    /// The share of the allowed vehicles that is on the road from the start.
    float initialStartPercentage = 0.75f;
    std::vector<Ref<CarWaypoint>> startWaypoints;
    Ref<WindowMaterialOptions> windowMaterialOptions;
    float _trafficDensity = DEFAULT_TRAFFIC_DENSITY;

    int _lastRolledIndex = 0;
    double _lastSpawnCheckTime = 0;
    int _currentVehicleCount = 0;
    /// For the vehicles that are spawned from now on.
    MaterialPtr _carWindowMaterial;
    std::optional<EnvironmentInfo> _environmentInfo;
};

}  // namespace Velquor
