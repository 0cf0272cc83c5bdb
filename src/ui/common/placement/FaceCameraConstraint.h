#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AimConstraint;

/// Points an aim constraint at the active camera.
class FaceCameraConstraint : public Component {
public:
    void Configure(Ref<Object> lookAtTarget, float weight);

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override;

    Ref<AimConstraint> constraint;
    float lookAtTargetWeight = 0.9f;
};

}  // namespace Velquor
