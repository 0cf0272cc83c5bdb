#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Pins its object, anchored at the middle of its canvas, to a point of the world. While that point is behind the
/// camera the object stays where it is.
class SetUIPositionFromWorld : public Component {
public:
    void SetWorldTarget(Ref<Object> target);
    /// Happens by itself after each frame's updates.
    void SetPosition();

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, worldTarget, worldOffset, screenOffset); }
    void LateUpdate() override { SetPosition(); }

    Ref<Object> worldTarget;
    Vec3 worldOffset;
    Vec2 screenOffset;
};

}  // namespace Velquor
