#pragma once

#include "ui/common/transitions/FadeScreen.h"

namespace Velquor {

class Canvas;
class CanvasGroup;

/// Fades the canvas on its object, always from the opacity that it has reached.
class FadeScreen2D : public FadeScreen {
private:
    void FindComponents() override;

    float StartAlpha(float target) const override;
    void SetAlpha(float alpha) override;
    void SetDrawn(bool isDrawn) override;

    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _alphaGroup;
};

}  // namespace Velquor
