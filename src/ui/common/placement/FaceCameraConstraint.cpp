/*
 * Makes the active camera's object the target of an aim constraint on the first frame. Without a
 * camera by then, the constraint is left as it was.
 */
#include "ui/common/placement/FaceCameraConstraint.h"

#include "engine/animation/AimConstraint.h"
#include "engine/render/Camera.h"
#include "ui/common/placement/ActiveCamera.h"

namespace Velquor {

VQ_REGISTER(FaceCameraConstraint);

void FaceCameraConstraint::Describe(Fields& fields) {
    VQ_REQUIRED(fields, constraint);
    VQ_FIELDS(fields, lookAtTargetWeight);
}

void FaceCameraConstraint::FirstFrame() {
    if (const Ref<Camera> camera = ActiveCamera()) Configure(camera->Self(), lookAtTargetWeight);
}

void FaceCameraConstraint::Configure(Ref<Object> lookAtTarget, float weight) {
    // Writes to slot 0, so a later call replaces the target. The source and the weight are set
    // before the constraint is switched on, so it does not start with old ones.
    constraint->SetSource(0, {.target = lookAtTarget});
    constraint->weight = weight;
    constraint->SetActive(true);
}

}  // namespace Velquor
