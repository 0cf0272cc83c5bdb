#pragma once

#include "world/performance/LODAdjustable.h"

namespace Velquor {

class Animator;

/// Stops animators while their object is hidden.
class CullingAnimationDisabler : public LODAdjustable {
public:
    void OnLODChanged(bool isShown, DistanceLevel distanceLevel) override;

private:
    void Describe(Fields& fields) override;

    std::vector<Ref<Animator>> animators;
};

}  // namespace Velquor
