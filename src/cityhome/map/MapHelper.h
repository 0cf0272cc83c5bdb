#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Canvas;

namespace MapHelper {

/// The layer that the map's own objects lie on.
constexpr std::string_view MapLayerName = "Map";

/// Whether the topmost hit is on that layer, so false under a popup, a button or a card.
bool IsPointerOverMap(const Canvas& raycaster, std::string_view layerName, Vec2 screenPosition);
/// Whether a gesture at this point is meant for the map behind the mask.
bool IsGestureOnMap(const Canvas& raycaster, const Object& mask, Vec2 screenPosition);

}  // namespace MapHelper

}  // namespace Velquor
