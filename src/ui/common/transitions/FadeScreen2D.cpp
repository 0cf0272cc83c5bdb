/*
 * Supplies the base class's fade with a CanvasGroup for the opacity and a Canvas that is disabled
 * while nothing is to be drawn.
 */
#include "ui/common/transitions/FadeScreen2D.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Velquor {

VQ_REGISTER(FadeScreen2D);

void FadeScreen2D::FindComponents() {
    _canvas = Find<Canvas>();
    _alphaGroup = Find<CanvasGroup>();
    if (!_canvas || !_alphaGroup) throw std::runtime_error("FadeScreen2D could not find required components");
}

// A fade reversed at 0.4 goes on from 0.4, so the target is not needed.
float FadeScreen2D::StartAlpha(float target) const {
    return _alphaGroup->Alpha();
}

void FadeScreen2D::SetAlpha(float alpha) {
    _alphaGroup->SetAlpha(alpha);
}

void FadeScreen2D::SetDrawn(bool isDrawn) {
    _canvas->SetEnabled(isDrawn);
}

}  // namespace Velquor
