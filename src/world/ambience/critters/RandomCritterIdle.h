#pragma once

#include "engine/animation/StateBehaviour.h"

namespace Velquor {

/// Picks one of an idle state's clips each time that the state is entered.
class RandomCritterIdle : public StateBehaviour {
private:
    void Describe(Fields& fields) override;
    void StateEntered(Animator& animator) override;

    std::string paramName;
    /// Excluded.
    int paramMax = 0;
};

}  // namespace Velquor
