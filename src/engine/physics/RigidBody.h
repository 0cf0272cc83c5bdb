#pragma once

#include "engine/Engine.h"
#include "engine/render/Roster.h"

namespace Velquor {

/// A body that only spins. Its speed changes in fixed steps; it turns in every frame, from whatever rotation a tween or
/// a script has left.
class RigidBody : public Component {
public:
    /// About every axis, at any scale.
    float inertia = 1;
    /// The spin falls to about a third in 1 / `angularDamping` seconds.
    float angularDamping = 1;
    /// Radians a second, as is the velocity, which lies along its axis in the world.
    float maxAngularSpeed = 7;
    Vec3 angularVelocity{0};

    /// In world space. It acts for one fixed step.
    void AddTorque(Vec3 torque) { _torque += torque; }
    /// The physics step.
    void Accelerate(float seconds);

private:
    void Describe(Fields& fields) override;
    void Enabled() override { _roster.Join(this); }
    void Update() override;
    void Disabled() override { _roster.Leave(); }

    Vec3 _torque{0};
    Roster<RigidBody> _roster;
};

}  // namespace Velquor
