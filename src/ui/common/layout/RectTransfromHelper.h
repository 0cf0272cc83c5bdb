#pragma once

#include "engine/Engine.h"

namespace Velquor::RectTransfromHelper {

/// Touching an edge counts as inside. A rectangle in the world is seen through the main camera.
bool IsRectFullyVisibleOnScreen(Ref<Object> rectTransform);
/// Touching the right or the top edge counts as outside.
bool IsRectFullyVisibleInRect(Ref<Object> rectTransform, Ref<Object> containerRectTransform);

}  // namespace Velquor::RectTransfromHelper
