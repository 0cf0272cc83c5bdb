#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Lets a developer look around with the mouse while trying the headset interface in an editor build. Anywhere else it
/// disables itself. It pitches its own object and turns the parent.
class MouseCamLook : public Component {
private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, sensitivity, smoothing); }
    void FirstFrame() override;
    void Update() override;

    float sensitivity = 5;
    float smoothing = 2;

    /// Degrees, in all and in the last frame.
    Vec2 _mouseLook;
    Vec2 _smoothV;
};

}  // namespace Velquor
