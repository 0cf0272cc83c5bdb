#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace Velquor {

struct RoundedRect {
    Rect rect;
    /// Top left, top right, bottom right, bottom left.
    Vec4 radii;

    /// The radii, cut down to what the rectangle has room for.
    Vec4 FittedRadii() const;
    /// Negative inside.
    float DistanceTo(Vec2 point) const;
    bool operator==(const RoundedRect&) const = default;
};

/// The part of canvas space that masks leave visible: a rectangle, and the inside or outside of one rounded shape.
struct UiClip {
    static constexpr float UNBOUNDED = 1e5f;

    Rect bounds{Vec2(-UNBOUNDED), Vec2(2 * UNBOUNDED)};
    std::optional<RoundedRect> shape;
    bool keepsOutside = false;
    /// Within these distances of the edges of `fadeBounds` what is drawn fades out towards the edge.
    Rect fadeBounds;
    Insets fade;

    bool Contains(Vec2 point) const;
    /// True when clipping would take nothing from this area.
    bool Spares(const Rect& area) const;
    bool operator==(const UiClip&) const = default;
};

/// Bottom left, top left, top right, bottom right.
std::array<Vec2, 4> CornersOf(const Rect& rect);
/// The upright rectangle around a transformed one, seen along Z.
Rect TransformedBounds(const Mat4& transform, const Rect& rect);
/// Negative insets enlarge.
Rect Inset(const Rect& rect, const Insets& insets);
Rect Inset(const Rect& rect, float distance);
/// By `distance.x` on the left and right, and `distance.y` at the top and bottom.
Rect Inset(const Rect& rect, Vec2 distance);

}  // namespace Velquor
