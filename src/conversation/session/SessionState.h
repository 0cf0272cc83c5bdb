#pragma once

#include "app/BaseGameState.h"
#include "records/session/Session.h"

namespace Velquor {

class SessionState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void Initialize(const StartSessionV2ResponseDto& startSessionDto) {}
    void Initialize(const ContinueSessionResponseDto& continueSessionResponseDto) {}

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}
};

}  // namespace Velquor
