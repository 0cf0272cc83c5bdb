#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Camera;

/// Finds the cameras of both rigs in each scene, and hands out those of the device in use.
class CameraManager : public Component {
public:
    Ref<Camera> CameraVR;
    Ref<Camera> CameraMobileMain;
    Ref<Camera> CameraMobileForeground;
    Ref<Camera> CameraMobileCulllingInit;
    Ref<Camera> CameraMobileCullingOpposite;

    /// Throws when the scene has no phone rig.
    void InitScene();

    /// In a headset these three are its one camera.
    Ref<Camera> GetActiveCameraMain() const { return InUse(CameraMobileMain); }
    Ref<Camera> GetActiveCameraForeground() const { return InUse(CameraMobileForeground); }
    Ref<Camera> GetActiveCameraCullingInit() const { return InUse(CameraMobileCulllingInit); }

    /// Vertical, in degrees. A headset keeps its own.
    float GetFieldOfView() const;
    void SetFieldOfView(float targetFov);

private:
    Ref<Camera> InUse(Ref<Camera> mobileCamera) const;
};

}  // namespace Velquor
