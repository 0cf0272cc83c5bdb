#pragma once

// The headset and its two controllers, on the main thread. They exist when the device kind is `VR`, and are simulated
// (see SimulatedHeadset.h). A rig follows them with `TrackedPose` and points with `RayInteractor`; their buttons are
// keys of `Input`, so each hand has input actions of its own.
//
//   XrDevice(XrNode::RightHand).SendHapticImpulse(0, 0.4f, 0.03f);

#include "engine/Engine.h"

namespace Velquor {

VQ_ENUM(XrNode, Head, LeftHand, RightHand);

/// In the space of the rig, whose origin lies on the floor.
struct XrPose {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
};

/// A cheap handle. One that was given no node is never valid.
class XrDevice {
public:
    XrDevice() = default;
    explicit XrDevice(XrNode node) : _node(node) {}

    bool IsValid() const;
    bool IsController() const { return IsValid() && _node != XrNode::Head; }
    std::optional<XrNode> Node() const { return _node; }
    /// None while the device is not valid.
    std::optional<XrPose> Pose() const;
    bool IsTriggerHeld() const;

    /// An amplitude of 0..1 for some seconds. False unless this is a controller and the channel is 0.
    bool SendHapticImpulse(int channel, float amplitude, float duration) const;

    bool operator==(const XrDevice&) const = default;

private:
    std::optional<XrNode> _node;
};

namespace Xr {

/// The hand, the amplitude and the duration of each impulse that a controller accepts.
inline Event<XrNode, float, float> OnHapticImpulse;

bool IsActive();
/// The valid ones, right before left.
std::vector<XrDevice> Controllers();

/// The resolution that the app asks of the headset, relative to its default. The simulated one is the window itself.
float EyeTextureScale();
void SetEyeTextureScale(float scale);

}  // namespace Xr
}  // namespace Velquor
