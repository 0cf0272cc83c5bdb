#include "app/util/UIWidthLimiter.h"

namespace Velquor {

VQ_REGISTER(UIWidthLimiter);

void UIWidthLimiter::Describe(Fields& fields) {
    VQ_FIELDS(fields, maxAspectRatio);
}

void UIWidthLimiter::Update() {
    const ScreenSize screen = Device::GetScreenSize();
    if (std::exchange(_lastScreenSize, screen) == screen) return;
    const Vec2 pixels(screen.width, screen.height);
    const float width = std::min(pixels.x, maxAspectRatio * pixels.y);
    Self()->SetWidth(width);
    Self()->SetAnchoredX((pixels.x - width) / 2);
}

}  // namespace Velquor
