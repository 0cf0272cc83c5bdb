#pragma once

// Ray queries against the running colliders, as they stand at this moment. Main thread only. A ray ignores a collider
// that it starts in, and its direction may have any length. Pointers hit colliders too, except on the layer "Hidden".
//
//   if (const auto hit = Physics::Raycast({eye, forward}, 10, LayerMask::Only(Layers::Index("Cars")))) ...

#include "engine/physics/Collider.h"

namespace Velquor {

struct RayHit {
    Ref<Collider> collider;
    /// The collider's, which has the tag and the layer.
    Ref<Object> object;
    float distance = 0;
    Vec3 point;
};

namespace Physics {

/// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float length, LayerMask layers = {});
std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = {});

}  // namespace Physics
}  // namespace Velquor
