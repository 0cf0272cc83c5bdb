/*
 * Answers for the headset and controllers by asking the device kind whether they exist,
 * SimulatedHeadset for poses and Input for triggers; impulses leave as an event.
 */
#include "engine/xr/Xr.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/xr/SimulatedHeadset.h"

namespace Velquor {
namespace {

float eyeTextureScale = 1;

}  // namespace

bool XrDevice::IsValid() const {
    return _node && Xr::IsActive();
}

std::optional<XrPose> XrDevice::Pose() const {
    return IsValid() ? std::optional(SimulatedHeadset::PoseOf(*_node)) : std::nullopt;
}

bool XrDevice::IsTriggerHeld() const {
    // The head has been ruled out, so anything but the left hand is the right.
    return IsController() && Input::IsHeld(_node == XrNode::LeftHand ? "LeftTrigger" : "RightTrigger");
}

bool XrDevice::SendHapticImpulse(int channel, float amplitude, float duration) const {
    if (!IsController() || channel != 0) return false;
    // The amplitude is clamped, so 1.5 is raised as 1; the duration goes out as given.
    Xr::OnHapticImpulse.Raise(*_node, Clamp01(amplitude), duration);
    return true;
}

bool Xr::IsActive() {
    return Device::Kind() == DeviceKind::VR;
}

std::vector<XrDevice> Xr::Controllers() {
    if (!IsActive()) return {};
    return {XrDevice(XrNode::RightHand), XrDevice(XrNode::LeftHand)};
}

float Xr::EyeTextureScale() {
    return eyeTextureScale;
}

void Xr::SetEyeTextureScale(float scale) {
    eyeTextureScale = scale;
}

}  // namespace Velquor
