#pragma once

#include "app/BaseGameState.h"
#include "records/session/Intro.h"

namespace Velquor {

class IntroStateOne : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void Initialize(const StartIntroResponseDto& startIntroDto) {}

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}
};

}  // namespace Velquor
