/*
 * Declares the component that links the home's league data event to the strip and its loading
 * display. It keeps no league data itself.
 */
#pragma once

#include "engine/Engine.h"
#include "records/progress/League.h"

namespace Velquor {

class FriendsScrollerController;
class LoadingContentUI;

/// The League tab's strip of friends.
class FriendsOverviewUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    Task<> OnLoadLeagueDataComplete(GameMenuCityHomeLeagueResponseDto leagueData);

    Ref<LoadingContentUI> loadingUI;
    Ref<FriendsScrollerController> scroller;
};

}  // namespace Velquor
