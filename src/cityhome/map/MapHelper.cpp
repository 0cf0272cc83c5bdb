/*
 * Decides whether a screen point belongs to the map, from the mask's area and the topmost object
 * hit there.
 */
#include "cityhome/map/MapHelper.h"

#include "engine/input/Raycaster.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"

namespace Velquor {

bool MapHelper::IsPointerOverMap(const Canvas& raycaster, std::string_view layerName, Vec2 screenPosition) {
    // Popups lie on canvases of their own, so every canvas is asked.
    const std::vector<PointerHit> hits = Raycaster::CastAll(screenPosition);
    return !hits.empty() && hits.front().layer == Layers::Index(layerName) &&
           hits.front().object->IsWithin(*raycaster.Self());
}

bool MapHelper::IsGestureOnMap(const Canvas& raycaster, const Object& mask, Vec2 screenPosition) {
    // The mask is tested first, which spares the raycast through every canvas for points outside
    // it.
    return UiSpace::ContainsScreenPoint(mask, screenPosition) &&
           IsPointerOverMap(raycaster, MapLayerName, screenPosition);
}

}  // namespace Velquor
