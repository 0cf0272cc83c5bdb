/*
 * Remembers the rotation before and after each `Apply`, so that the next one starts from the
 * underlying rotation.
 */
#include "engine/animation/RotationOverride.h"

namespace Velquor {

void RotationOverride::Undo(Object& object) {
    if (_applied == object.LocalRotation()) object.SetLocalRotation(_underlying);
    Forget();
}

void RotationOverride::Apply(Object& object, Quat worldRotation, float weight) {
    Undo(object);
    _underlying = object.LocalRotation();
    object.SetRotation(Slerp(object.Rotation(), worldRotation, weight));
    // Read back from the object, so that the exact comparison in `Undo` can succeed.
    _applied = object.LocalRotation();
}

}  // namespace Velquor
