/*
 * Writes a random clip variant and speed into an `Animator` as a state is left, and has the idle
 * states start their prompt routine on entry.
 */
#include "conversation/character/animation/parameters/RandomVariant.h"

#include "conversation/character/animation/parameters/IdleRoutine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace Velquor {

VQ_REGISTER(RandomIdle1);
VQ_REGISTER(RandomTalk1);
VQ_REGISTER(RandomIdle1Old);
VQ_REGISTER(RandomIdle2Old);
VQ_REGISTER(RandomQuestion1Old);
VQ_REGISTER(RandomQuestion2Old);
VQ_REGISTER(RandomTalk1Old);
VQ_REGISTER(RandomTalk2Old);

void RandomVariant::DescribeDraw(Fields& fields) {
    StateBehaviour::Describe(fields);
    // The binding has to name every member, but `isWholeNumber` stays out of the fields, as the
    // constructor decides it.
    auto& [paramName, speedName, pMin, pMax, sMin, sMax, isWholeNumber] = _draw;
    VQ_FIELDS(fields, paramName, speedName, pMin, pMax, sMin, sMax);
}

void RandomVariant::StateExited(Animator& animator) {
    const float variant = Random::Range(_draw.pMin, _draw.pMax);
    // Rounding gives the two ends of the range half a share: from 0 to 11, a 0 needs a draw below
    // about 0.5, a 1 one between 0.5 and 1.5.
    animator.SetFloat(_draw.paramName, _draw.isWholeNumber ? std::nearbyint(variant) : variant);
    animator.SetFloat(_draw.speedName, Random::Range(_draw.sMin, _draw.sMax));
}

void RandomIdle1::StateEntered(Animator& animator) {
    animator.Require<IdleRoutine>()->Routine(&animator);
}

void RandomIdleOld::StateEntered(Animator& animator) {
    animator.Require<IdleRoutineOld>()->Routine(&animator);
}

}  // namespace Velquor
