/*
 * Makes the target source 0 of the aim constraint, at full weight, and scales the whole constraint
 * by the caller's weight.
 */
#include "conversation/character/animation/parameters/HeadConstraint.h"

#include "engine/animation/AimConstraint.h"

namespace Velquor {

VQ_REGISTER(HeadConstraint);

void HeadConstraint::Describe(Fields& fields) {
    VQ_REQUIRED(fields, constraint);
}

void HeadConstraint::Configure(Ref<Object> lookAtTarget, float weight) {
    constraint->SetSource(0, {lookAtTarget, 1});
    constraint->weight = weight;
}

}  // namespace Velquor
