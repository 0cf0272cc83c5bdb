#pragma once

#include "app/BaseGameState.h"
#include "records/session/Intro.h"

namespace Velquor {

class IntroController;
class Spot;

class IntroStateOne : public BaseGameState {
public:
    static inline Event<Ref<IntroController>> OnIntroControllerInstantiated;
    static inline Event<StartIntroResponseDto> OnIntroSessionStarted;
    static inline Event<> OnIntroFinished;

    using BaseGameState::BaseGameState;

    void Initialize(const StartIntroResponseDto& startIntroDto) {}
    void HandleExitButtonClicked() {}

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}

    Ref<Spot> GetSpot() const { return _spot; }

private:
    Ref<Spot> _spot;
};

}  // namespace Velquor
