#include "progression/leagues/LeagueDataScrollerController.h"

namespace Velquor {

Task<> LeagueDataScrollerController::Initialize(GameMenuCityHomeLeagueResponseDto leagueData) {
    scroller->SetEnabled(true);
    co_await NextFrame();

    // The cells change together with the list's count, so that it never asks for a row that has gone.
    const float position = scroller->ScrollPosition();
    CreateCellData(std::move(leagueData));
    scroller->ReloadData();
    if (KeepsScrollPosition()) scroller->SetScrollPosition(position);
}

}  // namespace Velquor
