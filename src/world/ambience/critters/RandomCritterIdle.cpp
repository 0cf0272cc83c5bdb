/*
 * Sets an animator integer to a random value from 0 to paramMax - 1 on entry, so 3 gives 0, 1 or
 * 2.
 */
#include "world/ambience/critters/RandomCritterIdle.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace Velquor {

VQ_REGISTER(RandomCritterIdle);

void RandomCritterIdle::Describe(Fields& fields) {
    StateBehaviour::Describe(fields);
    VQ_FIELDS(fields, paramName, paramMax);
}

void RandomCritterIdle::StateEntered(Animator& animator) {
    animator.SetInteger(paramName, Random::Range(0, paramMax));
}

}  // namespace Velquor
