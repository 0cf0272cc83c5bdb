#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Marks a point for the phone camera to look at.
class CameraMobileTarget : public Component {
public:
    /// The one that was created last; empty once that is gone.
    static inline Ref<CameraMobileTarget> LatestTarget;

private:
    void Created() override { LatestTarget = this; }
};

}  // namespace Velquor
