#pragma once

#include <deque>

#include "world/traffic/CarWaypoint.h"

namespace Velquor {

/// Lets one car cross at a time, in the order of arrival. Every route into it must reach one of its exit waypoints.
class IntersectionController : public Component {
public:
    /// Calls back at once when no car is inside.
    void EnterIntersection(Ref<Car> car, std::function<void()> onPermissionToEnter);
    void ExitIntersection(Ref<Car> car);
    bool IsEmpty() const { return _carsInIntersection.empty(); }
    void GivePermissionIfEmpty();
    void GivePermissionToNextCarInQueue();

private:
    struct WaitingCar {
        Ref<Car> car;
        std::function<void()> onPermissionToEnter;
    };

    std::deque<WaitingCar> _carsWaitingToEnter;
    std::vector<CarWaypoint::CarContainer> _carsInIntersection;
};

}  // namespace Velquor
