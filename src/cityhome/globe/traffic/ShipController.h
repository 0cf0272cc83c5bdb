#pragma once

#include <deque>

#include "cityhome/globe/traffic/EarthUtilities.h"

namespace Velquor {

class EarthWaypoint;

/// Sails small ships from port to port along the globe's sea waypoints. Its object has the space of their grandparent.
class ShipController : public Component {
public:
    using Route = std::vector<Ref<EarthWaypoint>>;

    /// A random connection that is not on the route yet and needs no sharp turn, or none.
    static Ref<EarthWaypoint> GetNextDestination(const EarthWaypoint& current, const Route& previousDestinations);

private:
    struct Leg {
        Vec3 from;
        Vec3 to;
        double startTime = 0;
        float duration = 0;

        double EndTime() const { return startTime + duration; }
    };

    struct ActiveShip {
        Ref<Object> Transform;
        double DepartureTime = 0;
        /// What is left of the route; the ship is on the first.
        std::deque<Leg> Legs;
    };

    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    void TryToSpawnShip(bool addRandomTimeOffset);
    static Route DrawRoute(Ref<EarthWaypoint> port);
    /// The first leg starts at time 0.
    std::deque<Leg> Schedule(const Route& route) const;
    void Sail(ActiveShip& ship) const;
    void AvoidEachOther() const;

    Ref<Object> homeTownLocations;
    Ref<Object> shipTemplate;
    int maxShips = 10;
    float rollInterval = 2;
    float spawnChance = 0.5f;
    float sailSpeed = 3;
    float lookAheadSeconds = 2;
    float scalingDuration = 0.5f;
    float earthRadius = EarthUtilities::RADIUS;
    float shipAvoidDistance = 0.03f;
    float shipAvoidShiftAmount = 0.15f;

    double _lastSpawnTime = 0;
    std::vector<Ref<EarthWaypoint>> _seaportLocations;
    std::vector<ActiveShip> _activeShips;
};

}  // namespace Velquor
