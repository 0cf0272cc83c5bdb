#pragma once

#include "app/BaseGameState.h"

namespace Velquor {

class SessionSummaryState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}
};

}  // namespace Velquor
