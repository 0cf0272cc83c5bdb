#pragma once

#include "world/traffic/Waypoint.h"

namespace Velquor {

class Car;
class IntersectionController;

/// A waypoint of a street. It knows the cars that have reached it and not yet the next one.
class CarWaypoint : public Waypoint {
public:
    struct CarContainer {
        explicit CarContainer(Ref<Car> car);

        Ref<Car> car;
        /// Real time.
        double enteredAt;
        /// A copy, since the entry at the end of a route outlasts its car.
        std::string uuid;
    };

    /// Calls back at once, unless the car has to wait for an intersection.
    void Enter(Ref<Car> car, std::function<void()> onPermissionToContinue);
    void Exit(Ref<Car> car);

    const std::vector<CarContainer>& GetCars() const { return cars; }
    bool IsUsedForInitialSpawn() const { return useForInitialSpawn; }

private:
    void Describe(Fields& fields) override;

    /// With both set, the waypoint is only an entry.
    Ref<IntersectionController> entryToIntersection;
    Ref<IntersectionController> exitFromIntersection;
    bool useForInitialSpawn = false;

    std::vector<CarContainer> cars;
};

/// Removes the car's first entry, if it has one.
void RemoveCar(std::vector<CarWaypoint::CarContainer>& entries, const Car& car);

}  // namespace Velquor
