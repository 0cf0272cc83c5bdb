#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Geometry in the globe's own space, whose origin is its centre.
namespace EarthUtilities {

constexpr float RADIUS = 0.37f;

/// A marker's position in the space of its grandparent.
Vec3 GetRelativePos(const Object& point);
/// The forward vector, turned by `angle` degrees.
Vec3 GetOrbitPosition(Vec3 rotationAxis, float angle, float radius);

/// Stands a plane or a ship on the globe, headed for a point ahead. Its size is the cube of `presence`.
void PlaceVehicle(Object& vehicle, Vec3 position, Vec3 ahead, float presence);

}  // namespace EarthUtilities

}  // namespace Velquor
