#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A place on the globe for planes or ships.
class EarthWaypoint : public Component {
public:
    VQ_MEMBER_ENUM(WaypointType, None, SeaPort, SeaWaypoint, AirPort, AirWaypoint);

    static std::vector<Ref<EarthWaypoint>> Collect(const Object& locations, WaypointType type);

    WaypointType GetWaypointType() const { return waypointType; }
    /// Where a ship may sail from here. The way back is a connection of its own.
    const std::vector<Ref<EarthWaypoint>>& GetConnectedWaypoints() const { return connectedWaypoints; }
    /// The world point that lies in a direction from the globe's centre, at the height of this kind of waypoint.
    Vec3 GetPositionOnSurface(const Object& globe, Vec3 direction) const;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, waypointType, connectedWaypoints); }

    float SurfaceRadius() const;

    WaypointType waypointType = WaypointType::None;
    std::vector<Ref<EarthWaypoint>> connectedWaypoints;
};

}  // namespace Velquor
