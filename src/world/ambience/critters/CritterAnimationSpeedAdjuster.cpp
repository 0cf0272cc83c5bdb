/*
 * Passes the movement speed of the critter above the animator to a float parameter while the state
 * is active.
 */
#include "world/ambience/critters/CritterAnimationSpeedAdjuster.h"

#include "engine/animation/Animator.h"
#include "world/ambience/critters/CritterController.h"

namespace Velquor {
namespace {

constexpr float LEAST_CHANGE = 0.01f;

}  // namespace

VQ_REGISTER(CritterAnimationSpeedAdjuster);

void CritterAnimationSpeedAdjuster::Describe(Fields& fields) {
    StateBehaviour::Describe(fields);
    VQ_FIELDS(fields, speedModifierParamName, minSpeedModifier, maxSpeedModifier);
}

void CritterAnimationSpeedAdjuster::StateEntered(Animator& animator) {
    // Looked up on the first entry and kept for later ones.
    if (!_critterController) _critterController = animator.FindInParents<CritterController>();
    if (!_critterController) throw std::runtime_error("CritterAnimationSpeedAdjuster: Missing CritterController");
}

void CritterAnimationSpeedAdjuster::StateUpdated(Animator& animator) {
    if (!_critterController) return;
    const float fraction = _critterController->GetMovementSpeedFraction();
    // Compares with the value last applied and not with the last frame's, so slow changes add up
    // until they count.
    if (std::abs(fraction - _lastMovementSpeedFraction) < LEAST_CHANGE) return;
    _lastMovementSpeedFraction = fraction;
    // Fractions above 1 go past the maximum: with 0.8 and 1.2, 0.5 gives 1.0 and 1.5 gives 1.4.
    animator.SetFloat(speedModifierParamName, LerpUnclamped(minSpeedModifier, maxSpeedModifier, fraction));
}

}  // namespace Velquor
