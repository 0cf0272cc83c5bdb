/*
 * Finds where a ray enters a box or a sphere. `Intersect` carries the ray into the object's space,
 * asks the shape's `EntryOf` for the entry into a shape around the origin, and drops entries
 * behind the start. The ray's direction keeps its changed length there, so the answer is still a
 * world distance.
 */
#include "engine/physics/Collider.h"

namespace Velquor {

VQ_REGISTER(BoxCollider);
VQ_REGISTER(SphereCollider);

void Collider::Describe(Fields& fields) {
    VQ_FIELDS(fields, center);
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
    const glm::mat3 axes(Self()->WorldMatrix());
    // A scale of 0 on some axis leaves no inverse, so such a shape is not hit.
    if (glm::determinant(axes) == 0) return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(axes);
    const auto entry = EntryOf({toLocal * (ray.origin - Self()->Position()) - center, toLocal * ray.direction});
    // An empty optional compares below 0, so a miss ends up as none too.
    return entry >= 0.f ? entry : std::nullopt;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    VQ_FIELDS(fields, size);
}

std::optional<float> BoxCollider::EntryOf(const Ray& localRay) const {
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        const float start = localRay.origin[axis];
        const float step = localRay.direction[axis];
        if (step == 0) {
            if (std::abs(start) > half) return std::nullopt;
            continue;
        }
        // The braces pick the `minmax` that returns values; with two plain arguments it would
        // return references to dead temporaries.
        const auto [near, far] = std::minmax({(-half - start) / step, (half - start) / step});
        entry = std::max(entry, near);
        exit = std::min(exit, far);
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    VQ_FIELDS(fields, radius);
}

std::optional<float> SphereCollider::EntryOf(const Ray& localRay) const {
    const float stepSquared = glm::dot(localRay.direction, localRay.direction);
    if (stepSquared == 0) return std::nullopt;
    const float toNearest = -glm::dot(localRay.origin, localRay.direction) / stepSquared;
    const Vec3 nearest = localRay.PointAt(toNearest);
    const float halfChordSquared = radius * radius - glm::dot(nearest, nearest);
    if (halfChordSquared < 0) return std::nullopt;
    // Dividing by `stepSquared` turns a length into steps of the ray. At scale 2, radius 0.5 and 5
    // m away, the step is 0.5: 5 - sqrt(0.25 / 0.25) = 4.
    return toNearest - std::sqrt(halfChordSquared / stepSquared);
}

}  // namespace Velquor
