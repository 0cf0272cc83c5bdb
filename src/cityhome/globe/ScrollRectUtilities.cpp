/*
 * Scrolls a view so that a point or an item comes to its middle, at once or as a tween. The public
 * methods share one calculation of the normalized position, and writes go through SetPosition,
 * which leaves axes that do not scroll alone.
 */
#include "cityhome/globe/ScrollRectUtilities.h"

#include "engine/ui/controls/ScrollView.h"

namespace Velquor {
namespace {

void SetPosition(ScrollView& view, Vec2 position) {
    if (view.ScrollsOn(HORIZONTAL)) view.SetNormalizedX(position.x);
    if (view.ScrollsOn(VERTICAL)) view.SetNormalizedY(position.y);
}

Tween LerpToScrollPosition(Ref<ScrollView> view, Vec2 target, float speed) {
    const auto scroll = [view](Vec2 position) { SetPosition(*view, position); };
    // Speed is the inverse of the duration, whatever the distance: 2 takes half a second.
    return view->AnimateValue(view->NormalizedPosition(), target, 1 / speed, scroll).UseUnscaledTime();
}

}  // namespace

// With content 1000 wide, a viewport of 200 and a focus at 500, the result is (500 - 100) / 800 =
// 0.5. A focus at 50 would give a negative value and is clamped to 0. An axis whose content fits
// the viewport keeps its position, which also avoids dividing by zero.
Vec2 ScrollRectUtilities::CalculateScrollPosition(const ScrollView& view, Vec2 focusPoint) {
    const Vec2 scale = view.Content()->LocalScale();
    const Vec2 viewport = view.Viewport()->Size();
    const Vec2 range = view.Content()->Size() * scale - viewport;
    Vec2 position = view.NormalizedPosition();
    for (const int axis : {HORIZONTAL, VERTICAL}) {
        if (view.ScrollsOn(axis) && range[axis] > 0)
            position[axis] = Clamp01((focusPoint[axis] * scale[axis] - viewport[axis] / 2) / range[axis]);
    }
    return position;
}

Vec2 ScrollRectUtilities::CalculateScrollPosition(const ScrollView& view, const Object& item) {
    const Object& content = *view.Content();
    const Vec2 center = content.ToLocalPoint(item.ToWorldPoint(Vec3(item.LocalRect().Center(), 0)));
    // Subtracting the rect's minimum measures the centre from the content's corner, wherever its
    // pivot lies.
    return CalculateScrollPosition(view, center - content.LocalRect().min);
}

void ScrollRectUtilities::ScrollToPosition(ScrollView& view, Vec2 focusPoint) {
    SetPosition(view, CalculateScrollPosition(view, focusPoint));
}

void ScrollRectUtilities::ScrollToItem(ScrollView& view, const Object& item) {
    SetPosition(view, CalculateScrollPosition(view, item));
}

Tween ScrollRectUtilities::ScrollToPositionRoutine(Ref<ScrollView> view, Vec2 focusPoint, float speed) {
    return LerpToScrollPosition(view, CalculateScrollPosition(*view, focusPoint), speed);
}

Tween ScrollRectUtilities::ScrollToItemRoutine(Ref<ScrollView> view, const Object& item, float speed) {
    return LerpToScrollPosition(view, CalculateScrollPosition(*view, item), speed);
}

}  // namespace Velquor
