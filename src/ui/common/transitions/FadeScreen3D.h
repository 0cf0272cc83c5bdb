#pragma once

#include "ui/common/transitions/FadeScreen.h"

namespace Velquor {

class Renderer;

/// For a headset: fades a shell that it keeps around the main camera, always over the whole range.
class FadeScreen3D : public FadeScreen {
private:
    void Created() override;
    void LateUpdate() override;

    float StartAlpha(float target) const override { return 1 - target; }
    void SetAlpha(float alpha) override;
    void SetDrawn(bool isDrawn) override;

    Ref<Renderer> _renderer;
};

}  // namespace Velquor
