#pragma once

#include "app/BaseGameState.h"

namespace Velquor {

class CityHomeState : public BaseGameState {
public:
    static inline Event<> OnCityHomeSceneLoaded;

    using BaseGameState::BaseGameState;

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}
};

}  // namespace Velquor
