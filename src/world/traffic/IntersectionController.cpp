/*
 * Queues arriving cars and admits the next one when nobody is inside, which is checked after each
 * arrival and each exit.
 */
#include "world/traffic/IntersectionController.h"

#include "world/traffic/Car.h"

namespace Velquor {

VQ_REGISTER(IntersectionController);

void IntersectionController::EnterIntersection(Ref<Car> car, std::function<void()> onPermissionToEnter) {
    _carsWaitingToEnter.push_back({car, std::move(onPermissionToEnter)});
    GivePermissionIfEmpty();
}

void IntersectionController::ExitIntersection(Ref<Car> car) {
    RemoveCar(_carsInIntersection, *car);
    GivePermissionIfEmpty();
}

void IntersectionController::GivePermissionIfEmpty() {
    if (IsEmpty()) GivePermissionToNextCarInQueue();
}

void IntersectionController::GivePermissionToNextCarInQueue() {
    // A car removed while it waited could never exit again, and would block those behind it.
    std::erase_if(_carsWaitingToEnter, [](const WaitingCar& waiting) { return !waiting.car; });
    if (_carsWaitingToEnter.empty()) return;
    // Moved out first, because the pop destroys the queue's entry, callback included.
    const WaitingCar next = std::move(_carsWaitingToEnter.front());
    _carsWaitingToEnter.pop_front();
    next.onPermissionToEnter();
    _carsInIntersection.emplace_back(next.car);
}

}  // namespace Velquor
