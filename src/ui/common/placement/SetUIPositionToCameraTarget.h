#pragma once

#include "engine/Engine.h"

namespace Velquor {

class SetUIPositionFromWorld;

/// Pins an element to the camera target that was created last, if there is one by the first frame.
class SetUIPositionToCameraTarget : public Component {
private:
    void Describe(Fields& fields) override;
    void FirstFrame() override;

    /// The one on this object, when empty.
    Ref<SetUIPositionFromWorld> setPositionBehaviour;
};

}  // namespace Velquor
