#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Keeps a panel in the world at the height of the viewer's head, and ignores small movements.
class FollowPlayerHeight : public Component {
private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, damping, minDistance); }
    void FirstFrame() override { StartTracking(); }
    void FixedStep() override;

    Task<> StartTracking();
    void SetHeight(float y);

    /// The share of the way that is covered in each fixed step.
    float damping = 0.2f;
    float minDistance = 0.3f;

    Ref<Object> _trackingTarget;
    float _lastTargetY = 0;
};

}  // namespace Velquor
