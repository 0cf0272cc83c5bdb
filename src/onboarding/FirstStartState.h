#pragma once

#include "app/BaseGameState.h"

namespace Velquor {

class FirstStartState : public BaseGameState {
public:
    static inline Event<> OnInitialSceneLoaded;

    using BaseGameState::BaseGameState;

    void RequestAuthLogin(bool expired) {}

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}
};

}  // namespace Velquor
