/*
 * Passes loaded league data to the strip of friends, then lifts the loading state after a short
 * wait.
 */
#include "progression/leagues/FriendsOverviewUI.h"

#include "cityhome/CityHomeState.h"
#include "progression/leagues/FriendsScrollerController.h"
#include "ui/common/animation/LoadingContentUI.h"

namespace Velquor {
namespace {

/// The strip has laid out its tiles by then.
constexpr int REVEAL_FRAMES = 5;

}  // namespace

VQ_REGISTER(FriendsOverviewUI);

void FriendsOverviewUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, loadingUI, scroller);
}

void FriendsOverviewUI::Created() {
    Listen(CityHomeState::OnLoadLeagueDataComplete, &FriendsOverviewUI::OnLoadLeagueDataComplete);
}

Task<> FriendsOverviewUI::OnLoadLeagueDataComplete(GameMenuCityHomeLeagueResponseDto leagueData) {
    // Not awaited: the scroller lets one frame pass before it reloads its list, and the five
    // frames waited below cover that one.
    scroller->Initialize(std::move(leagueData));
    co_await Frames(REVEAL_FRAMES);
    loadingUI->SetLoading(false);
}

}  // namespace Velquor
