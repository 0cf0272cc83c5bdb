#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Keeps a panel no wider than a portrait phone's screen, in the middle of a wider one. The screen is the area that its
/// canvas lays out in, counted in that canvas's units from the left, so the panel is anchored there. A canvas that
/// scales with the screen is such a column already, and there the panel keeps its full width; on a canvas in pixels it
/// makes one.
class UIWidthLimiter : public Component {
private:
    void Describe(Fields& fields) override;
    void Update() override;

    float maxAspectRatio = 9.f / 16;

    Vec2 _lastScreenSize;
};

}  // namespace Velquor
