/*
 * Converts points and rectangles between the screen, the world and an object's local units.
 * ToLocal meets the object's plane with a ray, and the other screen-to-object conversions build on
 * it; LocalToScreen goes the opposite way. IsOnOverlay decides whether world units are taken as
 * pixels or seen through the main camera. Rectangles are converted corner by corner and come back
 * as upright bounds.
 */
#include "engine/ui/UiSpace.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiWalk.h"

namespace Velquor {
namespace {

constexpr float MIN_FACING = 1e-6f;

template <class Map>
Rect BoundsOfCorners(const Rect& rect, Map map) {
    // Starts from a mapped corner, since a rectangle at the origin would pull (0, 0) into the
    // result.
    Rect bounds{map(rect.min), {}};
    for (const Vec2& corner : CornersOf(rect)) bounds = bounds.Union({map(corner), {}});
    return bounds;
}

}  // namespace

Rect UiSpace::Screen() {
    const ScreenSize size = Device::GetScreenSize();
    // A size reported as 0 becomes 1, so code that divides by the screen's size does not divide by
    // zero.
    return {{}, {std::max(size.width, 1), std::max(size.height, 1)}};
}

bool UiSpace::IsOnOverlay(const Object& object) {
    const Ref<Canvas> canvas = object.FindInParents<Canvas>();
    return canvas && canvas->Mode() == CanvasMode::Overlay;
}

std::optional<Vec2> UiSpace::ToLocal(const Object& object, const PointerProbe& probe) {
    const bool isOnOverlay = IsOnOverlay(object);
    if (isOnOverlay ? !probe.screenPosition : !probe.ray) return std::nullopt;

    // On an overlay the ray starts at the pointer's pixel at depth 0 and keeps Ray's default
    // direction.
    const Ray ray = isOnOverlay ? Ray{Vec3(*probe.screenPosition, 0)} : *probe.ray;
    const Vec3 normal = object.Forward();
    const float facing = glm::dot(ray.direction, normal);
    // A ray along the plane never meets it, and the division below would blow up.
    if (std::abs(facing) < MIN_FACING) return std::nullopt;
    const float distance = glm::dot(object.Position() - ray.origin, normal) / facing;
    // A world plane behind the ray's origin is missed. Overlay objects may lie on either side of
    // depth 0, so there a negative distance is fine.
    if (distance < 0 && !isOnOverlay) return std::nullopt;
    return Vec2(object.ToLocalPoint(ray.PointAt(distance)));
}

std::optional<Vec2> UiSpace::ScreenToLocal(const Object& object, Vec2 screenPoint) {
    return ToLocal(object, PointerProbe::AtScreen(screenPoint));
}

std::optional<Vec3> UiSpace::ScreenToWorld(const Object& object, Vec2 screenPoint) {
    const std::optional<Vec2> local = ScreenToLocal(object, screenPoint);
    return local ? std::optional(object.ToWorldPoint({*local, 0})) : std::nullopt;
}

bool UiSpace::ContainsScreenPoint(const Object& object, Vec2 screenPoint) {
    const std::optional<Vec2> local = ScreenToLocal(object, screenPoint);
    // An object scaled to zero covers no pixels, and its local point would mean nothing.
    const Vec3 scale = object.WorldScale();
    return local && scale.x != 0 && scale.y != 0 && object.LocalRect().Contains(*local);
}

Vec2 UiSpace::LocalToScreen(const Object& object, Vec2 localPoint) {
    const Vec3 world = object.ToWorldPoint({localPoint, 0});
    const Ref<Camera> camera = IsOnOverlay(object) ? nullptr : Camera::Main();
    return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

Rect UiSpace::ScreenRect(const Object& object) {
    return BoundsOfCorners(object.LocalRect(), [&](Vec2 corner) { return LocalToScreen(object, corner); });
}

std::optional<Rect> UiSpace::VisibleScreenRect(const Object& object) {
    const UiState state = UiWalk::StateOf(object);
    if (!state.isVisible || state.tint.a <= 0) return std::nullopt;

    // The clip is in canvas space, so the cut happens there, before any projection. Only its
    // bounds are used; a rounded shape still counts as its full rectangle.
    const Rect inCanvas = TransformedBounds(state.worldToCanvas * object.WorldMatrix(), object.LocalRect());
    if (!state.clip.bounds.Overlaps(inCanvas)) return std::nullopt;
    Rect area = inCanvas.Intersection(state.clip.bounds);
    if (!IsOnOverlay(object)) {
        // The canvas is certain to exist: StateOf reports an object without one as invisible,
        // which returned above.
        const Object& root = *object.FindInParents<Canvas>()->Root()->Self();
        area = BoundsOfCorners(area, [&](Vec2 corner) { return LocalToScreen(root, corner); });
    }
    return Screen().Overlaps(area) ? std::optional(area.Intersection(Screen())) : std::nullopt;
}

Rect UiSpace::RectIn(const Object& object, const Object& space) {
    // Going through world space lets the two objects sit in unrelated branches of the scene.
    return BoundsOfCorners(object.LocalRect(),
                           [&](Vec2 corner) { return Vec2(space.ToLocalPoint(object.ToWorldPoint({corner, 0}))); });
}

}  // namespace Velquor
