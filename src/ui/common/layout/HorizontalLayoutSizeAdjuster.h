#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Canvas;
class HorizontalLayout;

/// Keeps a row as wide as its active children are now.
class HorizontalLayoutSizeAdjuster : public Component {
public:
    /// Happens every frame while the canvas is on. The spacing after the last active child counts when an inactive
    /// one follows.
    void AdjustSizeToFitChildren();

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, Padding); }
    void Created() override;
    void Update() override;

    /// Only x is used.
    Vec2 Padding;

    Ref<HorizontalLayout> _layoutGroup;
    Ref<Canvas> _parentCanvas;
    float _lastTotalWidth = 0;
};

}  // namespace Velquor
