/*
 * Keeps the state of the flights under way. Each entry holds its two airports, a start time and a
 * duration, and Update derives the plane's place from these.
 */
#pragma once

#include "cityhome/globe/traffic/EarthUtilities.h"

namespace Velquor {

class EarthWaypoint;

/// Flies small planes between the globe's airports. Its object has the space of the airports' grandparent.
class PlaneController : public Component {
private:
    struct ActivePlane {
        Ref<Object> Transform;
        Ref<Object> Trail;
        Ref<Object> StartPoint;
        Ref<Object> EndPoint;
        double StartTime = 0;
        // In seconds: the straight distance between the airports in world space, divided by
        // flightSpeed.
        float Duration = 0;

        float Elapsed() const { return static_cast<float>(Clock::Time() - StartTime); }
        bool HasLanded() const { return Elapsed() >= Duration; }
    };

    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    void TryToSpawnPlane(bool addRandomTimeOffset);
    void Fly(const ActivePlane& plane) const;
    void Retire(const ActivePlane& plane) const;

    Ref<Object> homeTownLocations;
    Ref<Object> planeTemplate;
    Ref<Object> planeTrail;
    int maxPlanes = 10;
    float rollInterval = 2;
    float spawnChance = 0.5f;
    float flightHeight = 0.03f;
    /// Longer flights climb higher.
    float flightHeightDurationMultiplier = 0.05f;
    float flightSpeed = 3;
    float destroyParticlesAfterSeconds = 3;
    // How far ahead on its route a plane aims its nose.
    float lookAheadSeconds = 2;
    // Seconds for growing at the start and again for shrinking at the end.
    float scalingDuration = 0.5f;
    float earthRadius = EarthUtilities::RADIUS;

    // Also the start time of the latest plane, so it may lie before the moment that plane was
    // made.
    double _lastSpawnTime = 0;
    std::vector<Ref<EarthWaypoint>> _airportLocations;
    std::vector<ActivePlane> _activePlanes;
};

}  // namespace Velquor
