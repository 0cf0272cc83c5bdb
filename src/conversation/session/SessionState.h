#pragma once

#include "app/BaseGameState.h"
#include "records/session/Session.h"

namespace Velquor {

class Spot;
class View;

class SessionState : public BaseGameState {
public:
    static inline Event<Ref<Spot>> OnSpotChosen;
    static inline Event<Ref<View>> OnViewChosen;

    using BaseGameState::BaseGameState;

    void Initialize(const StartSessionV2ResponseDto& startSessionDto) {}
    void Initialize(const ContinueSessionResponseDto& continueSessionResponseDto) {}

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}
};

}  // namespace Velquor
