#pragma once

#include "engine/Engine.h"
#include "engine/device/Device.h"

namespace Velquor {

/// Keeps a panel as narrow as a phone, in the middle of a wider screen. It counts in pixels from the left, so the panel
/// is anchored there, on a canvas that does not scale.
class UIWidthLimiter : public Component {
private:
    void Describe(Fields& fields) override;
    void Update() override;

    float maxAspectRatio = 9.f / 16;

    ScreenSize _lastScreenSize;
};

}  // namespace Velquor
