/*
 * Points an aim constraint at a target: source and weight are set first, and only then is the
 * constraint switched on.
 */
#include "world/robot/RobotAimConstraint.h"

#include "engine/animation/AimConstraint.h"

namespace Velquor {

VQ_REGISTER(RobotAimConstraint);

void RobotAimConstraint::Describe(Fields& fields) {
    VQ_REQUIRED(fields, constraint);
}

void RobotAimConstraint::Configure(Ref<Object> lookAtTarget, float weight) {
    constraint->SetSource(0, {lookAtTarget});
    constraint->weight = weight;
    constraint->SetActive(true);
}

}  // namespace Velquor
