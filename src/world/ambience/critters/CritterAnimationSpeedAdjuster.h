#pragma once

#include "engine/animation/StateBehaviour.h"

namespace Velquor {

class CritterController;

/// Plays a critter's gait faster the faster it moves.
class CritterAnimationSpeedAdjuster : public StateBehaviour {
private:
    void Describe(Fields& fields) override;
    void StateEntered(Animator& animator) override;
    void StateUpdated(Animator& animator) override;

    std::string speedModifierParamName;
    float minSpeedModifier = 0.8f;
    float maxSpeedModifier = 1.2f;

    Ref<CritterController> _critterController;
    float _lastMovementSpeedFraction = 0;
};

}  // namespace Velquor
