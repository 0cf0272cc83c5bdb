/*
 * Fills in the learner's bookmark figures once the profile data has loaded, then ends the loading
 * state. A click only raises an event, and opening the bookmarks is left to its listeners.
 */
#include "cityhome/profile/BookmarksProfileStatsUI.h"

#include "cityhome/CityHomeState.h"
#include "engine/text/TextField.h"
#include "ui/bookmarks/familiarity/BookmarksProgressUI.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(BookmarksProfileStatsUI);

void BookmarksProfileStatsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, loadingUI, button, totalCountText, bookmarksProgressUI);
}

void BookmarksProfileStatsUI::Created() {
    Listen(button->OnButtonClicked, [] { OnShowBookmarksClicked.Raise(); });
    Listen(CityHomeState::OnLoadProfileDataComplete, [this](const GameMenuCityHomeProfileStatsResponseDto& response) {
        ShowStats(response.ProfileStats.BookmarkStats);
    });
}

// Takes a copy, so the waiting coroutine holds no reference into the response.
Task<> BookmarksProfileStatsUI::ShowStats(BookmarkStatsInfo stats) {
    totalCountText->SetText(std::to_string(stats.Total));
    bookmarksProgressUI->Initialize(stats);
    // Count and progress are set a frame before loading ends.
    co_await NextFrame();
    loadingUI->SetLoading(false);
}

}  // namespace Velquor
