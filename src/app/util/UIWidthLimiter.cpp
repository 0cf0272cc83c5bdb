/*
 * Caps the panel's width by the canvas height and centres it, again whenever the canvas size
 * changes.
 */
#include "app/util/UIWidthLimiter.h"

#include "engine/ui/Canvas.h"

namespace Velquor {

VQ_REGISTER(UIWidthLimiter);

void UIWidthLimiter::Describe(Fields& fields) {
    VQ_FIELDS(fields, maxAspectRatio);
}

void UIWidthLimiter::Update() {
    const Ref<Canvas> canvas = FindInParents<Canvas>();
    if (!canvas) return;
    const Vec2 screen = canvas->Area().size / canvas->ScaleFactor();
    if (std::exchange(_lastScreenSize, screen) == screen) return;
    // At 1024 by 768 and a ratio of 9/16, the width is 432 and the left margin 296.
    const float width = std::min(screen.x, maxAspectRatio * screen.y);
    Self()->SetWidth(width);
    Self()->SetAnchoredX((screen.x - width) / 2);
}

}  // namespace Velquor
