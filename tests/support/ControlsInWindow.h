#pragma once

#include <gtest/gtest.h>

#include "engine/ui/UiSpace.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Mask.h"
#include "support/Hand.h"
#include "support/ScreenTarget.h"

namespace Velquor {

/// Every control below `root` that can be used now lies whole inside the window, and the hand gets to it by its name.
/// What a mask clips is left out: it scrolls or pans, and may lie under what floats above it.
inline void ExpectEveryControlReachable(Hand& hand, const Object& root, int fewest = 3) {
    const Rect window = Inset(UiSpace::Screen(), -1);
    int controls = 0;
    for (const auto& [object, area] : ScreenTarget::All()) {
        const Ref<Selectable> control = object->Find<Selectable>();
        const Ref<Object> parent = object->Parent();
        if (!control || !control->CanInteract() || !object->IsWithin(root)) continue;
        if (parent && parent->FindInParents<Mask>()) continue;
        ++controls;
        const Rect rect = UiSpace::ScreenRect(*object);
        EXPECT_TRUE(window.Contains(rect.min) && window.Contains(rect.Max())) << object->Path() << " is cut off";
        EXPECT_NO_THROW(hand.Reach(ScreenTarget(object->Path()))) << object->Path();
    }
    EXPECT_GE(controls, fewest);
}

}  // namespace Velquor
