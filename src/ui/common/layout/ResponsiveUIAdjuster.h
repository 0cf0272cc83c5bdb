#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Canvas;

/// Scales a part of the interface down on screens that are larger than a phone's, and on canvases that are wider than
/// 9:16, and stretches listed elements across the whole screen.
class ResponsiveUIAdjuster : public Component {
public:
    /// After every pass, with the scaled object.
    Event<Ref<Object>> OnUIAdjusted;

    /// Both happen by themselves: on the first frame, and when the screen changes.
    void InitializeUI();
    void ApplyScaling();

private:
    static constexpr float maxAspectRatio = 9.f / 16;
    static constexpr float maxScreenInchesForFullScale = 7;
    static constexpr float largeScreenScaleReductionFactor = 0.5f;
    static constexpr float minScale = 0.25f;

    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { InitializeUI(); }
    void Update() override;

    void AdjustUIPositions();
    void AdjustFullWidthElements();

    /// The own object and the nearest canvas, when empty.
    Ref<Object> rectTransform;
    Ref<Canvas> canvas;
    std::vector<Ref<Object>> elementsToReposition;
    std::vector<Ref<Object>> elementsToStretch;

    Vec2 _lastScreenSize;
    float _scaleFactor = 1;
    std::vector<std::pair<Ref<Object>, Vec2>> _originalPositions;
};

}  // namespace Velquor
