/*
 * Keeps the list of cars at a waypoint and decides whether an arriving car may drive on at once or
 * must queue at an intersection.
 */
#include "world/traffic/CarWaypoint.h"

#include "world/traffic/Car.h"
#include "world/traffic/IntersectionController.h"

namespace Velquor {

VQ_REGISTER(CarWaypoint);

CarWaypoint::CarContainer::CarContainer(Ref<Car> car) : car(car), enteredAt(Clock::RealTime()), uuid(car->CarUuid()) {}

void CarWaypoint::Describe(Fields& fields) {
    Waypoint::Describe(fields);
    VQ_FIELDS(fields, entryToIntersection, exitFromIntersection, useForInitialSpawn);
}

void CarWaypoint::Enter(Ref<Car> car, std::function<void()> onPermissionToContinue) {
    // Listed before any wait, so that the cars behind can already find it through `GetCars`.
    cars.emplace_back(car);
    if (entryToIntersection) {
        entryToIntersection->EnterIntersection(car, std::move(onPermissionToContinue));
        return;
    }
    // Leaving comes first, so a waiting car may get its permission before this one continues.
    if (exitFromIntersection) exitFromIntersection->ExitIntersection(car);
    onPermissionToContinue();
}

void CarWaypoint::Exit(Ref<Car> car) {
    RemoveCar(cars, *car);
}

void RemoveCar(std::vector<CarWaypoint::CarContainer>& entries, const Car& car) {
    const auto found = std::ranges::find(entries, car.CarUuid(), &CarWaypoint::CarContainer::uuid);
    if (found != entries.end()) entries.erase(found);
}

}  // namespace Velquor
