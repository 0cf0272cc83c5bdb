/*
 * Eases the object's height towards that of the active camera. StartTracking picks the camera
 * after a short delay and jumps to its height; until then FixedStep does nothing. If there is no
 * camera when the delay ends, tracking does not start.
 */
#include "ui/common/placement/FollowPlayerHeight.h"

#include "engine/render/Camera.h"
#include "ui/common/placement/ActiveCamera.h"

namespace Velquor {
namespace {

/// Lets the headset report its first pose.
constexpr int START_DELAY_MILLISECONDS = 50;
// Easing covers only a share of the remaining way, so the last bit is closed in one go.
constexpr float SNAP_DISTANCE = 0.001f;

}  // namespace

VQ_REGISTER(FollowPlayerHeight);

Task<> FollowPlayerHeight::StartTracking() {
    co_await RealMilliseconds(START_DELAY_MILLISECONDS);
    const Ref<Camera> camera = ActiveCamera();
    if (!camera) co_return;
    _trackingTarget = camera->Self();
    _lastTargetY = _trackingTarget->Position().y;
    SetHeight(_lastTargetY);
}

void FollowPlayerHeight::FixedStep() {
    if (!_trackingTarget) return;
    const float targetY = _trackingTarget->Position().y;
    // With a minDistance of 0.3 and an accepted height of 1.6, a head at 1.8 changes nothing,
    // while one at 1.2 becomes the new goal.
    if (std::abs(targetY - _lastTargetY) >= minDistance) _lastTargetY = targetY;
    if (Self()->Position().y == _lastTargetY) return;

    // With a damping of 0.2, the first step from 1.6 towards 1.2 reaches 1.52.
    const float y = Lerp(Self()->Position().y, _lastTargetY, damping);
    SetHeight(std::abs(y - _lastTargetY) <= SNAP_DISTANCE ? _lastTargetY : y);
}

void FollowPlayerHeight::SetHeight(float y) {
    const Vec3 position = Self()->Position();
    Self()->SetPosition({position.x, y, position.z});
}

}  // namespace Velquor
