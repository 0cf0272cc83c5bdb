/*
 * Turns torque into spin in the fixed physics step and spin into rotation in each frame.
 * `angularVelocity` is what the two share.
 */
#include "engine/physics/RigidBody.h"

namespace Velquor {
namespace {

constexpr float RESTING_SPEED = 1e-4f;

const FrameHook ACCELERATE_BODIES(FramePhase::Physics, [] {
    for (RigidBody* body : Roster<RigidBody>::All()) body->Accelerate(Clock::FIXED_STEP);
});

}  // namespace

VQ_REGISTER(RigidBody);

void RigidBody::Describe(Fields& fields) {
    VQ_FIELDS(fields, inertia, angularDamping, maxAngularSpeed);
}

void RigidBody::Accelerate(float seconds) {
    // Taken even when `inertia` is 0, so torque cannot pile up.
    const Vec3 torque = std::exchange(_torque, Vec3(0));
    if (inertia > 0) angularVelocity += torque / inertia * seconds;
    // The exponential makes damping independent of the step: two steps of 0.01 equal one of 0.02.
    angularVelocity *= std::exp(-angularDamping * seconds);

    const float speed = glm::length(angularVelocity);
    if (speed > maxAngularSpeed) angularVelocity *= maxAngularSpeed / speed;
    // Damping alone would only approach 0, and `Update` skips just an exact 0.
    if (speed < RESTING_SPEED) angularVelocity = Vec3(0);
}

void RigidBody::Update() {
    const float speed = glm::length(angularVelocity);
    if (speed == 0) return;
    const float degrees = speed * RADIANS_TO_DEGREES * Clock::DeltaTime();
    // Multiplied from the left, the turn is about a world axis.
    Self()->SetRotation(AngleAxis(degrees, angularVelocity / speed) * Self()->Rotation());
}

}  // namespace Velquor
