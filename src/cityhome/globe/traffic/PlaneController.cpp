/*
 * Starts planes between random airports at intervals and moves each one along an arc until its
 * time is up. Created collects the airports, which spawning needs, and then tries to fill the sky
 * with flights already under way. Update spawns, flies and retires in that order. A plane's pose
 * follows from the clock alone, so no position is carried from frame to frame.
 */
#include "cityhome/globe/traffic/PlaneController.h"

#include "cityhome/globe/traffic/EarthWaypoint.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

namespace Velquor {
namespace {

/// The share of the way to the look-ahead point at which the trail begins.
constexpr float TRAIL_LEAD = 0.07f;
// The share of the flight after which the nose is levelled towards the landing.
constexpr float DESCENT_START = 0.75f;

}  // namespace

VQ_REGISTER(PlaneController);

void PlaneController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, homeTownLocations, planeTemplate, planeTrail);
    VQ_FIELDS(fields, maxPlanes, rollInterval, spawnChance, flightHeight, flightHeightDurationMultiplier, flightSpeed,
              destroyParticlesAfterSeconds, lookAheadSeconds, scalingDuration, earthRadius);
}

void PlaneController::Created() {
    _airportLocations = EarthWaypoint::Collect(*homeTownLocations, EarthWaypoint::WaypointType::AirPort);
    // An attempt may fail, so maxPlanes is the upper limit and not the number to expect.
    for (int attempt = 0; attempt < maxPlanes; ++attempt) TryToSpawnPlane(true);
}

void PlaneController::Update() {
    if (Clock::Time() > _lastSpawnTime + rollInterval) TryToSpawnPlane(false);
    for (const ActivePlane& plane : _activePlanes) {
        Fly(plane);
        if (plane.HasLanded()) Retire(plane);
    }
    // Removed after the loop, since erasing inside it would break the iteration.
    std::erase_if(_activePlanes, std::mem_fn(&ActivePlane::HasLanded));
}

void PlaneController::TryToSpawnPlane(bool addRandomTimeOffset) {
    if (_airportLocations.empty() || std::ssize(_activePlanes) >= maxPlanes || Random::Value() > spawnChance) return;
    const Ref<Object> start = Random::Pick(_airportLocations)->Self();
    const Ref<Object> end = Random::Pick(_airportLocations)->Self();
    // Both draws may give the same airport; then no plane starts this time.
    if (start == end) return;

    const float duration = glm::distance(start->Position(), end->Position()) / flightSpeed;
    // Setting the start back puts a plane partway along its route at once: with a duration of 6
    // seconds and an offset of 4, it begins at two thirds.
    _lastSpawnTime = Clock::Time() - (addRandomTimeOffset ? Random::Range(0.f, duration) : 0);

    const Ref<Object> plane = Instantiate(planeTemplate, Self());
    const Ref<Object> trail = Instantiate(planeTrail, Self());
    trail->SetPosition(start->Position());
    plane->SetActive(true);
    trail->SetActive(true);
    _activePlanes.push_back({plane, trail, start, end, _lastSpawnTime, duration});
}

void PlaneController::Fly(const ActivePlane& plane) const {
    const float elapsed = plane.Elapsed();
    const float progress = elapsed / plane.Duration;
    const float progressAhead = (elapsed + lookAheadSeconds) / plane.Duration;

    const float peak = flightHeight * plane.Duration * flightHeightDurationMultiplier;
    // The sine is 0 at both airports and 1 halfway. With the default values, a 10 second flight
    // peaks 0.015 above earthRadius.
    const float radius = earthRadius + std::sin(progress * PI) * peak;
    const float descent = InverseLerp(DESCENT_START, 1, progress);
    // The look-ahead point passes the end before the plane does, and its sine would then turn
    // negative and pull the nose below the surface. So its radius is blended into the plane's own:
    // half at progress 0.875, fully at 1.
    const float radiusAhead = Lerp(earthRadius + std::sin(progressAhead * PI) * peak, radius, descent);

    const Vec3 start = EarthUtilities::GetRelativePos(*plane.StartPoint);
    const Vec3 end = EarthUtilities::GetRelativePos(*plane.EndPoint);
    const Vec3 position = Normalized(Slerp(start, end, progress)) * radius;
    const Vec3 ahead = Normalized(Slerp(start, end, progressAhead)) * radiusAhead;

    // Grows after the start and shrinks before the landing, so the plane has no size left when it
    // is destroyed.
    const float presence = Clamp01(elapsed / scalingDuration) * Clamp01((plane.Duration - elapsed) / scalingDuration);
    EarthUtilities::PlaceVehicle(*plane.Transform, position, ahead, presence);
    plane.Trail->SetLocalPosition(Lerp(position, ahead, TRAIL_LEAD));
}

void PlaneController::Retire(const ActivePlane& plane) const {
    plane.Transform->Destroy();
    // The trail stops emitting but lives on for a while, so that its last particles can fade.
    plane.Trail->Find<ParticleSystem>()->emissionEnabled = false;
    plane.Trail->DestroyAfter(destroyParticlesAfterSeconds);
}

}  // namespace Velquor
