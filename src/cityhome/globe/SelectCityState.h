#pragma once

#include "app/BaseGameState.h"

namespace Velquor {

class SelectCityState : public BaseGameState {
public:
    static inline Event<> OnLoadCitiesStarted;
    static inline Event<> OnInitialSceneLoaded;

    using BaseGameState::BaseGameState;

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}
};

}  // namespace Velquor
