#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Canvas;

/// Keeps a panel that fills the height out of the notch and the home indicator. It adjusts once, on its first frame.
class SafeSpaceUIAdjuster : public Component {
public:
    /// Measures again, without moving the panel.
    void CalculateOffsets();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    /// By default the object itself, and the canvas that it is on.
    Ref<Object> rectTransform;
    Ref<Canvas> canvasScaler;

    float _offsetTop = 0;
    float _offsetBottom = 0;
};

}  // namespace Velquor
