/*
 * Wraps a culling group with a single sphere that follows an object and is measured from the
 * player. The constructor sets the sphere, the distance bands and the callback before it picks a
 * camera. Afterwards the owner moves the sphere with Follow and changes the camera with the Use
 * functions.
 */
#include "world/performance/CullingSphere.h"

#include "app/GameManager.h"
#include "app/managers/CameraManager.h"
#include "conversation/stage/PlayerController.h"

namespace Velquor {
namespace {

/// Empty in a scene that runs without the app around it.
Ref<CameraManager> Cameras() {
    return GameManager::Instance ? GameManager::Instance->CameraManager : nullptr;
}

}  // namespace

CullingSphere::CullingSphere(Ref<Object> object, const CullingGroupOptions& options,
                             std::function<void(const CullingGroupEvent&)> onStateChanged)
    : _object(object), _yOffset(options.boundsYOffset) {
    _group.spheres = {{Center(), options.boundsRadius}};
    // Four limits give bands 0 to 3, and the infinite last one leaves no distance outside them.
    // With the default options, 10 m lies between 6 and 24 and so in band 1.
    _group.bandLimits = {options.closeDistance, options.mediumDistance, options.farDistance,
                         std::numeric_limits<float>::infinity()};
    _group.onStateChanged = std::move(onStateChanged);
    if (const Ref<PlayerController> player =
            GameManager::Instance ? GameManager::Instance->PlayerController : nullptr) {
        _group.referencePoint = player->Self();
        Listen(player->OnPlayerPositionChanged, [this](Ref<Object> moved) { _group.referencePoint = moved; });
    }
    UseMainCamera();
}

void CullingSphere::UseMainCamera() {
    // The manager learns of a scene's cameras only some frames after its load.
    if (!Cameras() || !Use(Cameras()->GetActiveCameraMain())) Use(Camera::Main());
}

bool CullingSphere::UseInitCamera() {
    return Cameras() && Use(Cameras()->GetActiveCameraCullingInit());
}

bool CullingSphere::UseOppositeCamera() {
    return Cameras() && Use(Cameras()->CameraMobileCullingOpposite);
}

bool CullingSphere::Use(Ref<Camera> camera) {
    // A missing camera leaves the current one in place; the false result lets callers fall back on
    // another.
    if (camera) _group.SetTargetCamera(camera);
    return static_cast<bool>(camera);
}

void CullingSphere::Follow(float interval) {
    if (Clock::RealTime() - _lastMovedAt <= interval) return;
    _group.spheres[0].position = Center();
    _lastMovedAt = Clock::RealTime();
}

}  // namespace Velquor
