/*
 * Works out positions on and around the globe for the traffic and sets a vehicle's pose from two
 * points.
 */
#include "cityhome/globe/traffic/EarthUtilities.h"

namespace Velquor {

Vec3 EarthUtilities::GetRelativePos(const Object& point) {
    // The point must have a parent; its scale applies first, then its rotation, then its offset.
    const Object& parent = *point.Parent();
    return parent.LocalPosition() + parent.LocalRotation() * (parent.LocalScale() * point.LocalPosition());
}

Vec3 EarthUtilities::GetOrbitPosition(Vec3 rotationAxis, float angle, float radius) {
    return AngleAxis(angle, rotationAxis) * Axis::FORWARD * radius;
}

void EarthUtilities::PlaceVehicle(Object& vehicle, Vec3 position, Vec3 ahead, float presence) {
    const Vec3 heading = Normalized(ahead - position);
    vehicle.SetLocalPosition(position);
    // Without a heading there is no direction to look in. The outward direction serves as up.
    vehicle.SetLocalRotation(heading == Vec3(0) ? NO_ROTATION : LookRotation(heading, Normalized(position)));
    vehicle.SetLocalScale(presence * presence * presence);
}

}  // namespace Velquor
