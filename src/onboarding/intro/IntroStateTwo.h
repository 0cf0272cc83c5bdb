#pragma once

#include "app/BaseGameState.h"
#include "records/session/Intro.h"

namespace Velquor {

class CameraMobileTarget;
class IntroController;

class IntroStateTwo : public BaseGameState {
public:
    static inline Event<Ref<IntroController>> OnIntroControllerInstantiated;
    static inline Event<Ref<CameraMobileTarget>> OnRobotGone;

    using BaseGameState::BaseGameState;

    void Initialize(const StartIntroResponseDto& startIntroDto) {}
    void HandleExitButtonClicked() {}

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}
};

}  // namespace Velquor
