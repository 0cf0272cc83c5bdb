/*
 * Turns a panel by the camera's position, at once on the first frame and then by a share of the
 * remaining turn in each fixed step. Without an active camera on the first frame, the configured
 * camera and isEnabled stay as they are.
 */
#include "ui/common/placement/UIFaceCamera.h"

#include "engine/render/Camera.h"
#include "ui/common/placement/ActiveCamera.h"

namespace Velquor {

VQ_REGISTER(UIFaceCamera);

void UIFaceCamera::Describe(Fields& fields) {
    VQ_FIELDS(fields, cameraToFace, damping, isEnabled, useRotationMask, rotationMask);
}

void UIFaceCamera::FirstFrame() {
    const Ref<Camera> camera = ActiveCamera();
    if (!camera) return;
    cameraToFace = camera;
    Self()->SetRotation(TargetRotation());
    isEnabled = true;
}

void UIFaceCamera::FixedStep() {
    if (isEnabled && cameraToFace) Self()->SetRotation(Slerp(Self()->Rotation(), TargetRotation(), damping));
}

Quat UIFaceCamera::TargetRotation() const {
    // The direction runs from the camera to the panel, so the forward axis points away from the
    // viewer.
    const Quat away = LookRotation(Self()->Position() - cameraToFace->Self()->Position());
    // A mask of 0 1 0 turns the angles 20, 135, 5 into 0, 135, 0.
    return useRotationMask ? FromEuler(ToEuler(away) * rotationMask) : away;
}

}  // namespace Velquor
