/*
 * Re-aims a view's camera target along the direction the view faces now.
 */
#include "conversation/stage/View.h"

#include "world/camera/CameraMobileTarget.h"

namespace Velquor {

VQ_REGISTER(View);

void View::Describe(Fields& fields) {
    VQ_FIELDS(fields, Environment, Key, Type, CameraTarget, cameraTargetMinY, cameraTargetMaxY);
}

void View::MoveCameraTargetToMatchCurrentView() {
    if (!HasCameraTarget()) {
        Log::Warning("Trying to move camera target to match current view, but no camera target is set");
        return;
    }
    const Ref<Object> target = CameraTarget->Self();
    const Vec3 origin = Self()->Position();
    // For a view at the origin that faces +Z, a target at (3, 0, 4) is 5 away and moves to (0, 0,
    // 5).
    target->SetPosition(origin + Self()->Forward() * glm::distance(origin, target->Position()));
}

}  // namespace Velquor
