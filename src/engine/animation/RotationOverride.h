#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Turns an object part of the way from the rotation that animation or a script gave it. When nothing else turns the
/// object between two frames, the result does not creep on towards the goal.
class RotationOverride {
public:
    /// Takes back the last `Apply`, unless something else has turned the object since.
    void Undo(Object& object);
    void Apply(Object& object, Quat worldRotation, float weight);
    /// Accepts the last `Apply` as the object's own rotation.
    void Forget() { _applied.reset(); }

private:
    Quat _underlying = NO_ROTATION;
    std::optional<Quat> _applied;
};

}  // namespace Velquor
