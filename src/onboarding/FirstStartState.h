#pragma once

#include "app/BaseGameState.h"

namespace Velquor {

class FirstStartState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void RequestAuthLogin(bool expired) {}

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}
};

}  // namespace Velquor
