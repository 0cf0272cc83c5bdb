#pragma once

#include "app/BaseGameState.h"
#include "records/city/CityHomeOverview.h"

namespace Velquor {

class CityHomeState : public BaseGameState {
public:
    static inline Event<> OnCityHomeSceneLoaded;
    static inline Event<GameMenuCityHomeOverviewResponseDto> OnLoadCityHomeOverviewComplete;

    using BaseGameState::BaseGameState;

    void SetForceReloadScene(bool force) {}

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}
};

}  // namespace Velquor
