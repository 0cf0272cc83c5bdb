#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// Dims the screen around a cut-out.
class TutorialOverlayDimmer : public Component {
public:
    /// Lays the cut-out over an element of any overlay canvas.
    void Initialize(const Object& rect);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void SetShown(bool shown);

    Ref<CanvasGroup> alphaGroup;
    Ref<Object> cutoutRect;
    float fadeDuration = 0.4f;
    /// How much larger the cut-out is than its target.
    Vec2 padding;

    bool _isShown = false;
};

}  // namespace Velquor
