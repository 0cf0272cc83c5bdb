#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AimConstraint;

/// Turns one part of the robot towards something.
class RobotAimConstraint : public Component {
public:
    void Configure(Ref<Object> lookAtTarget, float weight);

private:
    void Describe(Fields& fields) override;

    Ref<AimConstraint> constraint;
};

}  // namespace Velquor
