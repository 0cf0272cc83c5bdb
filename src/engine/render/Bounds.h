#pragma once

#include <array>
#include <limits>

#include "engine/math/Math.h"

namespace Velquor {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(const Vec3& point);
    void Include(const Bounds& other);
    Bounds Grown(float margin) const;
    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
    /// 0 for a point inside.
    float DistanceTo(const Vec3& point) const;
};

/// The volume that a view-projection matrix shows. The tests may accept a shape that just misses a corner.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    bool Touches(const Vec3& center, float radius) const;
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace Velquor
