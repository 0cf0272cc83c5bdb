#pragma once

#include "world/performance/LODAdjustable.h"

namespace Velquor {

class Animator;

/// Sways a tree with the wind. The farther away the tree is, the more wind that takes.
class TreeWindAnimator : public LODAdjustable {
public:
    /// In metres a second.
    void AdjustToWindSpeed(double windSpeed);
    void OnLODChanged(bool isShown, DistanceLevel distanceLevel) override;

private:
    void Describe(Fields& fields) override;
    void UpdateAnimator();

    Ref<Animator> animator;

    float _currentAnimationSpeed = 0;
    DistanceLevel _currentLODLevel = DistanceLevel::Close;
    bool _isShown = true;
};

}  // namespace Velquor
