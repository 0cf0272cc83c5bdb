#pragma once

#include "engine/Engine.h"
#include "engine/input/Raycaster.h"

/// Between the screen (pixels from the bottom left) and interface objects. On an overlay, world units are screen
/// pixels; for any other object these look through the main camera.
namespace Velquor::UiSpace {

Rect Screen();
bool IsOnOverlay(const Object& object);

/// Where a pointer meets the plane of the object's rectangle, in its local units. None when it does not.
std::optional<Vec2> ToLocal(const Object& object, const PointerProbe& probe);
std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint);
std::optional<Vec3> ScreenToWorld(const Object& object, Vec2 screenPoint);
/// By the rectangle alone, whatever hides or covers it.
bool ContainsScreenPoint(const Object& object, Vec2 screenPoint);

Vec2 LocalToScreen(const Object& object, Vec2 localPoint);
/// The upright rectangle around the object's own.
Rect ScreenRect(const Object& object);
/// What masks and the screen's edges leave of it. None for an inactive, hidden or fully transparent object.
std::optional<Rect> VisibleScreenRect(const Object& object);

/// The upright rectangle around `object`, in the local units of `space`.
Rect RectIn(const Object& object, const Object& space);

}  // namespace Velquor::UiSpace
