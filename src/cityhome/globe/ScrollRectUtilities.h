#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ScrollView;

/// Brings a point or an item of a scroll view's content to the middle of its viewport. Points are measured from the
/// content's bottom left corner.
namespace ScrollRectUtilities {

/// The normalised position. An axis that does not scroll, or whose content fits, stays as it is.
Vec2 CalculateScrollPosition(const ScrollView& view, Vec2 focusPoint);
Vec2 CalculateScrollPosition(const ScrollView& view, const Object& item);

void ScrollToPosition(ScrollView& view, Vec2 focusPoint);
void ScrollToItem(ScrollView& view, const Object& item);

/// These take 1 / `speed` seconds of real time. Kill one before starting the next.
Tween ScrollToPositionRoutine(Ref<ScrollView> view, Vec2 focusPoint, float speed);
Tween ScrollToItemRoutine(Ref<ScrollView> view, const Object& item, float speed);

}  // namespace ScrollRectUtilities

}  // namespace Velquor
