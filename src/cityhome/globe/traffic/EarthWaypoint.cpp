/*
 * Picks out waypoints of one kind below an object and puts directions onto the globe at the height
 * of that kind.
 */
#include "cityhome/globe/traffic/EarthWaypoint.h"

namespace Velquor {
namespace {

constexpr float SEA_RADIUS = 0.368f;
constexpr float AIR_RADIUS = 0.375f;
constexpr float UNTYPED_RADIUS = 0.4f;

}  // namespace

VQ_REGISTER(EarthWaypoint);

std::vector<Ref<EarthWaypoint>> EarthWaypoint::Collect(const Object& locations, WaypointType type) {
    std::vector<Ref<EarthWaypoint>> waypoints = locations.FindAllInChildren<EarthWaypoint>();
    // Searches for all waypoints first, then drops the other kinds; the result may be empty.
    std::erase_if(waypoints, [type](const Ref<EarthWaypoint>& waypoint) { return waypoint->waypointType != type; });
    return waypoints;
}

Vec3 EarthWaypoint::GetPositionOnSurface(const Object& globe, Vec3 direction) const {
    // The direction's length does not matter, since it is normalized before the radius is applied
    // in the globe's own space.
    return globe.ToWorldPoint(Normalized(direction) * SurfaceRadius());
}

float EarthWaypoint::SurfaceRadius() const {
    using enum WaypointType;
    if (waypointType == SeaPort || waypointType == SeaWaypoint) return SEA_RADIUS;
    if (waypointType == AirPort || waypointType == AirWaypoint) return AIR_RADIUS;
    // Reached by waypoints still set to None.
    return UNTYPED_RADIUS;
}

}  // namespace Velquor
