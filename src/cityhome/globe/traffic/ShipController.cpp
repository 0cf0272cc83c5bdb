/*
 * Draws a random route from a port over connected waypoints, turns it into timed legs and moves a
 * ship along them. Created collects the ports before it spawns, and its ships may start partway
 * along their routes. Update spawns, drops finished legs, places the ships, removes those without
 * legs and only then pushes close ships apart. A ship's place is set from the clock in each frame,
 * so these pushes do not add up over time.
 */
#include "cityhome/globe/traffic/ShipController.h"

#include "cityhome/globe/traffic/EarthWaypoint.h"
#include "engine/core/Random.h"

namespace Velquor {
namespace {

// With the default sailSpeed of 3, a ship covers 0.09 units a second, so a leg of 0.18 takes 2
// seconds.
constexpr float SPEED_MULTIPLIER = 0.03f;
/// The cosine of about 75 degrees.
constexpr float SHARPEST_TURN = 0.25f;

Vec3 Direction(const EarthWaypoint& from, const EarthWaypoint& to) {
    return Normalized(to.Self()->Position() - from.Self()->Position());
}

}  // namespace

VQ_REGISTER(ShipController);

void ShipController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, homeTownLocations, shipTemplate);
    VQ_FIELDS(fields, maxShips, rollInterval, spawnChance, sailSpeed, lookAheadSeconds, scalingDuration, earthRadius,
              shipAvoidDistance, shipAvoidShiftAmount);
}

void ShipController::Created() {
    _seaportLocations = EarthWaypoint::Collect(*homeTownLocations, EarthWaypoint::WaypointType::SeaPort);
    for (int attempt = 0; attempt < maxShips; ++attempt) TryToSpawnShip(true);
}

void ShipController::Update() {
    if (Clock::Time() > _lastSpawnTime + rollInterval) TryToSpawnShip(false);
    for (ActiveShip& ship : _activeShips) {
        while (!ship.Legs.empty() && ship.Legs.front().EndTime() <= Clock::Time()) ship.Legs.pop_front();
        if (ship.Legs.empty()) {
            // The entry itself stays until the loop is over; its empty Legs mark it for removal.
            ship.Transform->Destroy();
        } else {
            Sail(ship);
        }
    }
    std::erase_if(_activeShips, [](const ActiveShip& ship) { return ship.Legs.empty(); });
    // Runs after the removal, since it reads the Transform of each ship left in the list.
    AvoidEachOther();
}

void ShipController::TryToSpawnShip(bool addRandomTimeOffset) {
    if (_seaportLocations.empty() || std::ssize(_activeShips) >= maxShips || Random::Value() > spawnChance) return;
    std::deque<Leg> legs = Schedule(DrawRoute(Random::Pick(_seaportLocations)));
    // A port with no connection to follow gives a route of one point and so no legs.
    if (legs.empty()) return;

    _lastSpawnTime = Clock::Time();
    // Read before the departure is added, while the legs still count from 0 and the last end
    // equals the whole duration.
    const auto duration = static_cast<float>(legs.back().EndTime());
    const double departure = _lastSpawnTime - (addRandomTimeOffset ? Random::Range(0.f, duration) : 0);
    // Moves the legs to clock time: legs of 4 and 6 seconds with departure 100 start at 100 and
    // 104, and the last ends at 110.
    for (Leg& leg : legs) leg.startTime += departure;

    const Ref<Object> ship = Instantiate(shipTemplate, Self());
    ship->SetActive(true);
    _activeShips.push_back({ship, departure, std::move(legs)});
}

ShipController::Route ShipController::DrawRoute(Ref<EarthWaypoint> port) {
    Route route{port};
    // Ends at the next port or where no connection is left. No waypoint is taken twice, so the
    // loop cannot go round in circles.
    while (const Ref<EarthWaypoint> next = GetNextDestination(*route.back(), route)) {
        route.push_back(next);
        if (next->GetWaypointType() == EarthWaypoint::WaypointType::SeaPort) break;
    }
    return route;
}

Ref<EarthWaypoint> ShipController::GetNextDestination(const EarthWaypoint& current, const Route& previousDestinations) {
    Route candidates = current.GetConnectedWaypoints();
    std::erase_if(candidates, [&](const auto& next) { return std::ranges::count(previousDestinations, next) > 0; });
    // The first step from the port has no course yet, so each direction is open to it.
    if (previousDestinations.size() > 1) {
        const Vec3 course = Direction(*previousDestinations[previousDestinations.size() - 2], current);
        // A turn of 60 degrees has the cosine 0.5 and stays; one of 80 degrees has about 0.17 and
        // is dropped.
        std::erase_if(candidates,
                      [&](const auto& next) { return glm::dot(Direction(current, *next), course) < SHARPEST_TURN; });
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

std::deque<ShipController::Leg> ShipController::Schedule(const Route& route) const {
    std::deque<Leg> legs;
    for (size_t index = 1; index < route.size(); ++index) {
        const Vec3 from = EarthUtilities::GetRelativePos(*route[index - 1]->Self());
        const Vec3 to = EarthUtilities::GetRelativePos(*route[index]->Self());
        // Each leg starts when the one before it ends, so the ship sails without a stop.
        const double startTime = legs.empty() ? 0 : legs.back().EndTime();
        legs.push_back({from, to, startTime, glm::distance(from, to) / (sailSpeed * SPEED_MULTIPLIER)});
    }
    return legs;
}

void ShipController::Sail(ActiveShip& ship) const {
    const double now = Clock::Time();
    const Leg& leg = ship.Legs.front();
    const auto progress = static_cast<float>(now - leg.startTime) / leg.duration;
    const float progressAhead = progress + lookAheadSeconds / leg.duration;

    const Vec3 position = Slerp(leg.from, leg.to, progress);
    // Past the end of a leg the ship already looks along the next one, which turns it before the
    // corner. At 0.9 of a 10 second leg, 2 seconds ahead gives 1.1, so 0.1 of the next leg.
    const bool looksAtNextLeg = progressAhead > 1 && ship.Legs.size() > 1;
    const Vec3 ahead =
        looksAtNextLeg ? Slerp(leg.to, ship.Legs[1].to, progressAhead - 1) : Slerp(leg.from, leg.to, progressAhead);

    const float grown = Clamp01(static_cast<float>(now - ship.DepartureTime) / scalingDuration);
    // Measured to the end of the last leg, so a ship keeps its size at the waypoints in between.
    const float left = Clamp01(static_cast<float>(ship.Legs.back().EndTime() - now) / scalingDuration);
    // Normalizing puts both points on the sphere of earthRadius, whatever height the waypoints
    // have.
    EarthUtilities::PlaceVehicle(*ship.Transform, Normalized(position) * earthRadius, Normalized(ahead) * earthRadius,
                                 grown * left);
}

void ShipController::AvoidEachOther() const {
    for (size_t first = 0; first < _activeShips.size(); ++first) {
        // Starts after the first ship, so that each pair is treated once.
        for (size_t second = first + 1; second < _activeShips.size(); ++second) {
            const std::array ships{_activeShips[first].Transform, _activeShips[second].Transform};
            const float distance = glm::distance(ships[0]->LocalPosition(), ships[1]->LocalPosition());
            if (distance >= shipAvoidDistance) continue;
            // Grows from 0 at the limit, so a ship does not jump when another comes near. With the
            // defaults, a distance of 0.015 gives a shift of 0.075.
            const float shift = (1 - distance / shipAvoidDistance) * shipAvoidShiftAmount;
            // Each ship moves to its own right, so two that meet head-on part to opposite sides.
            for (const Ref<Object>& ship : ships) ship->SetPosition(ship->Position() + ship->Right() * shift);
        }
    }
}

}  // namespace Velquor
