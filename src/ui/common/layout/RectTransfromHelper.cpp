/*
 * Tests whether a rectangle lies wholly inside the screen or inside a container, by comparing the
 * lower and the upper corners in one common space.
 */
#include "ui/common/layout/RectTransfromHelper.h"

#include "engine/ui/UiSpace.h"

namespace Velquor {

bool RectTransfromHelper::IsRectFullyVisibleOnScreen(Ref<Object> rectTransform) {
    const Rect rect = UiSpace::ScreenRect(*rectTransform);
    const Vec2 screen = UiSpace::Screen().size;
    return rect.min.x >= 0 && rect.min.y >= 0 && rect.Max().x <= screen.x && rect.Max().y <= screen.y;
}

bool RectTransfromHelper::IsRectFullyVisibleInRect(Ref<Object> rectTransform, Ref<Object> containerRectTransform) {
    const Rect rect = UiSpace::RectIn(*rectTransform, *containerRectTransform);
    const Rect container = containerRectTransform->LocalRect();
    // In a container from 0 to 100, a span from 0 to 99 passes and one from 0 to 100 fails, so a
    // rectangle that fills its container exactly does not count.
    return glm::all(glm::greaterThanEqual(rect.min, container.min)) &&
           glm::all(glm::lessThan(rect.Max(), container.Max()));
}

}  // namespace Velquor
