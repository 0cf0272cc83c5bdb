/*
 * Grows, moves and measures boxes along the axes, and tests boxes and spheres against the six
 * planes of a view. A shape is rejected only when it lies wholly outside one plane.
 */
#include "engine/render/Bounds.h"

namespace Velquor {

void Bounds::Include(const Vec3& point) {
    // The inverted start of an empty box makes the first point both corners.
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Grown(float margin) const {
    return IsEmpty() ? *this : Bounds{min - margin, max + margin};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return *this;
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    Vec3 reach(0);
    // Absolute values add up each axis's largest reach. A cube of side 2 turned 45 degrees about y
    // reaches 0.707 + 0.707 = 1.414 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

float Bounds::DistanceTo(const Vec3& point) const {
    return glm::distance(point, glm::min(glm::max(point, min), max));
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has -w <= x <= w, so w + x and w - x are both at least 0.
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    // With normals of length 1, the dot products are distances that a radius can be compared with.
    for (Vec4& plane : _planes) plane /= glm::length(Vec3(plane));
}

bool Frustum::Touches(const Vec3& center, float radius) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(
        _planes, [&](const Vec4& plane) { return glm::dot(plane, center) >= -glm::dot(glm::abs(Vec3(plane)), half); });
}

}  // namespace Velquor
