/*
 * Looks up the cameras by object name when a scene is set up, then answers each request with the
 * headset's camera or the given phone camera. InitScene must have run for the current scene before
 * the getters or the field of view are used.
 */
#include "app/managers/CameraManager.h"

#include "app/managers/MultiplatformManager.h"
#include "engine/render/Camera.h"

namespace Velquor {
namespace {

// Turns a failed lookup into an exception that names the object.
Ref<Object> Required(Ref<Object> found, std::string_view name) {
    if (found) return found;
    throw std::runtime_error(fmt::format("CameraManager could not find '{}' sceneobject in the scene", name));
}

Ref<Object> Below(Ref<Object> parent, std::string_view name) {
    return Required(parent->FindDeep(name), name);
}

Ref<Camera> CameraIn(Ref<Object> object) {
    // Cameras on inactive objects are found as well, so a rig may be switched off during the
    // lookup.
    return object->FindInChildren<Camera>(Inactive::Include);
}

}  // namespace

VQ_REGISTER(CameraManager);

void CameraManager::InitScene() {
    const char* originName = MultiplatformManager::MOBILE_ORIGIN;
    const Ref<Object> cameras = Below(Required(Scenes::FindObject(originName), originName), "CameraMobile");
    CameraMobileMain = CameraIn(Below(cameras, "CameraMain"));
    CameraMobileForeground = CameraIn(Below(cameras, "CameraForeground"));
    CameraMobileCulllingInit = CameraIn(Below(cameras, "CameraCullingInit"));
    CameraMobileCullingOpposite = CameraIn(Below(cameras, "CameraCullingOpposite"));
    // The headset rig is optional, so its absence does not throw.
    if (const Ref<Object> xrOrigin = Scenes::FindObject(MultiplatformManager::XR_ORIGIN)) CameraVR = CameraIn(xrOrigin);
}

Ref<Camera> CameraManager::InUse(Ref<Camera> mobileCamera) const {
    return MultiplatformManager::IsVR() ? CameraVR : mobileCamera;
}

float CameraManager::GetFieldOfView() const {
    return GetActiveCameraMain()->fieldOfView;
}

void CameraManager::SetFieldOfView(float targetFov) {
    if (MultiplatformManager::IsVR()) return;
    // Both get the same angle, so GetFieldOfView, which reads the main camera, holds for the
    // foreground too.
    CameraMobileMain->fieldOfView = targetFov;
    CameraMobileForeground->fieldOfView = targetFov;
}

}  // namespace Velquor
