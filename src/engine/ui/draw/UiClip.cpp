/*
 * Measures points and areas against rounded rectangles and clips, and provides the rectangle
 * helpers this needs. `Contains` decides for a single point, and `Spares` builds on it to tell
 * whether a whole area can go without clipping.
 */
#include "engine/ui/draw/UiClip.h"

namespace Velquor {

Vec4 RoundedRect::FittedRadii() const {
    // A 100 by 20 rectangle has room for radii up to 10; a negative size gives 0.
    return glm::clamp(radii, 0.f, std::max(0.f, std::min(rect.size.x, rect.size.y) / 2));
}

float RoundedRect::DistanceTo(Vec2 point) const {
    const Vec2 local = point - rect.Center();
    const Vec4 fitted = FittedRadii();
    const Vec2 side = local.x < 0 ? Vec2(fitted.x, fitted.w) : Vec2(fitted.y, fitted.z);
    const float radius = local.y > 0 ? side.x : side.y;
    // Measured from the centre of the corner's circle. In the middle of a 100 by 40 box with
    // radius 10 this is (-40, -10), and the result is -10 + 0 - 10 = -20, the distance to the
    // nearest edge.
    const Vec2 corner = glm::abs(local) - rect.size / 2.f + radius;
    return std::min(std::max(corner.x, corner.y), 0.f) + glm::length(glm::max(corner, 0.f)) - radius;
}

bool UiClip::Contains(Vec2 point) const {
    return bounds.Contains(point) && (!shape || (shape->DistanceTo(point) > 0) == keepsOutside);
}

bool UiClip::Spares(const Rect& area) const {
    // A cut-out can lie between the corners without touching them, so an overlap is enough to say
    // no. A shape that keeps its inside is convex, and there the corners suffice.
    if (keepsOutside && shape && shape->rect.Overlaps(area)) return false;
    // The area must lie wholly where the fade has not yet begun.
    if (fade != Insets{} && Inset(fadeBounds, fade).Intersection(area) != area) return false;
    return std::ranges::all_of(CornersOf(area), [this](Vec2 corner) { return Contains(corner); });
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    const Vec2 max = rect.Max();
    return {rect.min, Vec2(rect.min.x, max.y), max, Vec2(max.x, rect.min.y)};
}

Rect TransformedBounds(const Mat4& transform, const Rect& rect) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec2& corner : CornersOf(rect)) {
        const Vec2 point = transform * Vec4(corner, 0, 1);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

Rect Inset(const Rect& rect, const Insets& insets) {
    return {rect.min + Vec2(insets.left, insets.bottom),
            rect.size - Vec2(insets.left + insets.right, insets.top + insets.bottom)};
}

Rect Inset(const Rect& rect, float distance) {
    return {rect.min + distance, rect.size - 2 * distance};
}

Rect Inset(const Rect& rect, Vec2 distance) {
    return {rect.min + distance, rect.size - 2.f * distance};
}

}  // namespace Velquor
