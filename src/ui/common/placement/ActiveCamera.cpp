/*
 * Asks the camera manager anew at each call, so a caller that stores the result does not follow a
 * later change of camera.
 */
#include "ui/common/placement/ActiveCamera.h"

#include "app/GameManager.h"
#include "app/managers/CameraManager.h"

namespace Velquor {

Ref<Camera> ActiveCamera() {
    return GameManager::Instance ? GameManager::Instance->CameraManager->GetActiveCameraMain() : nullptr;
}

}  // namespace Velquor
