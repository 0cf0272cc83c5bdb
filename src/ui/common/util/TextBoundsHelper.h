#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TextField;

namespace TextBoundsHelper {

struct TextBounds {
    Vec3 TopLeft;
    Vec3 BottomLeft;
    Vec3 TopRight;
    Vec3 BottomRight;
};

/// One rectangle for each line that the range touches, in the field's local units. Both indexes are included and count
/// UTF-16 code units. `canvasOffset` adds its local y; with `useWorldSpace`, `canvas` takes the points to the world.
std::vector<TextBounds> GetBoundsForCharacterRange(Ref<TextField> textField, int startIndex, int endIndex,
                                                   bool useWorldSpace = false, Ref<Object> canvas = {},
                                                   Ref<Object> canvasOffset = {});

}  // namespace TextBoundsHelper

}  // namespace Velquor
