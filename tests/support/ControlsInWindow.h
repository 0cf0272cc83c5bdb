#pragma once

#include <gtest/gtest.h>

#include "engine/ui/UiSpace.h"
#include "engine/ui/UiWalk.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Mask.h"
#include "support/Hand.h"
#include "support/ScreenTarget.h"

namespace Velquor {

namespace ControlsInWindowDetail {
/// The usable controls below `object` that are drawn, wherever they lie: on the window or wholly off it.
inline void Collect(const Object& object, std::vector<Ref<Object>>& controls) {
    if (!object.IsActive() || object.IsHidden()) return;
    const Ref<Selectable> control = object.Find<Selectable>();
    const UiState state = UiWalk::StateOf(object);
    if (control && control->CanInteract() && state.isVisible && state.tint.a > 0) controls.push_back(control->Self());
    if (object.Find<Mask>()) return;
    for (const Ref<Object>& child : object.Children()) Collect(*child, controls);
}
}  // namespace ControlsInWindowDetail

/// Every control below `root` that can be used now lies whole inside the window, and the hand gets to it by its name.
/// A control that lies wholly off the window counts as cut off too. What a mask clips is left out: it scrolls or pans,
/// and may lie under what floats above it.
inline void ExpectEveryControlReachable(Hand& hand, const Object& root, int fewest = 3) {
    const Rect window = Inset(UiSpace::Screen(), -1);
    std::vector<Ref<Object>> controls;
    ControlsInWindowDetail::Collect(root, controls);
    const auto shown = ScreenTarget::All();
    int counted = 0;
    for (const Ref<Object>& object : controls) {
        const Rect rect = UiSpace::ScreenRect(*object);
        const bool isOnScreen = std::ranges::any_of(shown, [&](const auto& match) { return match.object == object; });
        if (!isOnScreen && window.Overlaps(rect)) continue;  // hidden by what it holds, such as a faded label
        ++counted;
        EXPECT_TRUE(window.Contains(rect.min) && window.Contains(rect.Max())) << object->Path() << " is cut off";
        if (isOnScreen) EXPECT_NO_THROW(hand.Reach(ScreenTarget(object->Path()))) << object->Path();
    }
    EXPECT_GE(counted, fewest);
}

}  // namespace Velquor
