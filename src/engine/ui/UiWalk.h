#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/ui/UiElement.h"

namespace Velquor {

class Canvas;
class Graphic;

/// The one walk over canvases that drawing and hit-testing share, so that the two always agree.
namespace UiWalk {

/// A running graphic or pointer listener, with the state that it inherits. Valid until the scene next changes.
struct Entry {
    Object* object;
    Graphic* graphic;
    const PointerListener* listener;
    UiState state;
};

/// In drawing order.
std::vector<Entry> Collect(const std::vector<Ref<Canvas>>& roots);

/// Appends the objects under the probe, topmost first. The roots must all be overlays, or be one world canvas.
void Raycast(const std::vector<Ref<Canvas>>& roots, const PointerProbe& probe, std::vector<PointerHit>& hits);

/// The state of an object below a canvas, found from its ancestors alone. Elsewhere it is not visible.
UiState StateOf(const Object& object);

}  // namespace UiWalk
}  // namespace Velquor
