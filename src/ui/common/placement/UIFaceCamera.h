#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Camera;

/// Keeps a panel in the world readable from the active camera.
class UIFaceCamera : public Component {
public:
    bool isEnabled = false;

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void FixedStep() override;

    Quat TargetRotation() const;

    Ref<Camera> cameraToFace;
    /// The share of the turn that is made in each fixed step.
    float damping = 0.9f;
    bool useRotationMask = false;
    /// Factors for the Euler angles: "0 1 0" keeps the panel upright.
    Vec3 rotationMask;
};

}  // namespace Velquor
