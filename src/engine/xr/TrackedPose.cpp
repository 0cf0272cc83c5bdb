/*
 * Copies device poses to objects once per frame, ahead of the rays, which aim from where those
 * objects then are.
 */
#include "engine/xr/TrackedPose.h"

namespace Velquor {
namespace {

constexpr int BEFORE_RAYS = -2;

void FollowAll() {
    for (TrackedPose* tracked : Roster<TrackedPose>::All()) tracked->Follow();
}

const FrameHook FOLLOW_DEVICES(FramePhase::Pointer, FollowAll, BEFORE_RAYS);

}  // namespace

VQ_REGISTER(TrackedPose);

void TrackedPose::Describe(Fields& fields) {
    VQ_FIELDS(fields, node);
}

void TrackedPose::Enabled() {
    _roster.Join(this);
    // Doesn't wait for the next frame's hook, so the object starts in place.
    Follow();
}

void TrackedPose::Follow() {
    const std::optional<XrPose> pose = XrDevice(node).Pose();
    // Without a valid device the object keeps its last pose.
    if (!pose) return;
    Self()->SetLocalPosition(pose->position);
    Self()->SetLocalRotation(pose->rotation);
}

}  // namespace Velquor
