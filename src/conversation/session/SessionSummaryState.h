#pragma once

#include "app/BaseGameState.h"

namespace Velquor {

class View;

class SessionSummaryState : public BaseGameState {
public:
    static inline Event<Ref<View>> OnViewChoosen;

    using BaseGameState::BaseGameState;

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}
};

}  // namespace Velquor
