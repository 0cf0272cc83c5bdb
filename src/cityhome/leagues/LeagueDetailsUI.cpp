/*
 * Opens a popup with a league table, fills it on the first opening and refreshes it from later
 * league loads. The base class holds the whole flow; the city and global variants add the preview
 * event that opens it and the analytics calls made in `Opened` and `Closed`. A click goes to
 * `HandleShowAllClicked`, which needs league data to be there already and otherwise leaves the
 * popup shut.
 */
#include "cityhome/leagues/LeagueDetailsUI.h"

#include "app/GameManager.h"
#include "cityhome/CityHomeState.h"
#include "engine/text/TextField.h"
#include "progression/leagues/LeagueDataScrollerController.h"
#include "progression/leagues/LeaguePlacementPreviewUI.h"
#include "progression/leagues/LeagueTables.h"
#include "services/AnalyticsManager.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

/// The table has laid out its rows by then.
constexpr int REVEAL_FRAMES = 5;

}  // namespace

VQ_REGISTER(CityLeagueDetailsUI);
VQ_REGISTER(GlobalLeagueDetailsUI);

void LeagueDetailsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, loadingContentUI, scroller);
}

void LeagueDetailsUI::Created() {
    _popupUI = Find<PopupUI>();
    if (!_popupUI) throw std::runtime_error(MissingPopupText());
    Listen(_popupUI->OnBackgroundClicked, &LeagueDetailsUI::Hide);
    Listen(closeButton->OnButtonClicked, &LeagueDetailsUI::Hide);
    Listen(CityHomeState::OnLoadLeagueDataComplete, &LeagueDetailsUI::HandleLeagueDataUpdate);
}

void LeagueDetailsUI::HandleShowAllClicked() {
    const auto& leagueData = GameManager::Instance->CityHomeState->GetLatestLeagueData();
    if (!leagueData) return;
    // A click while the popup is already open refreshes the table without counting as another
    // opening.
    if (!_popupUI->IsShown()) {
        _popupUI->Show();
        Opened();
    }
    // Updates are dropped while the popup is closed, so a reopened table is filled again from the
    // latest data.
    if (_isInitialized) return HandleLeagueDataUpdate(*leagueData);
    Initialize(*leagueData);
}

// Used for the first filling only. The data is taken by value, so it can be moved into the
// scroller without touching the caller's.
Task<> LeagueDetailsUI::Initialize(GameMenuCityHomeLeagueResponseDto leagueData) {
    loadingContentUI->SetLoadingInstant(true);
    scroller->Initialize(std::move(leagueData));
    // Set before the wait, so league data that arrives during those frames already reaches the
    // table.
    _isInitialized = true;
    co_await Frames(REVEAL_FRAMES);
    loadingContentUI->SetLoading(false);
}

void LeagueDetailsUI::HandleLeagueDataUpdate(const GameMenuCityHomeLeagueResponseDto& leagueData) {
    // Before the first opening the scroller has not been filled, and that is left to `Initialize`
    // with its loading state.
    if (_isInitialized && _popupUI->IsShown()) scroller->Initialize(leagueData);
}

void LeagueDetailsUI::Hide() {
    // `Closed` runs only for a popup that was open, which pairs it with the `Opened` call.
    if (!_popupUI->IsShown()) return;
    _popupUI->Hide();
    Closed();
}

void CityLeagueDetailsUI::Describe(Fields& fields) {
    LeagueDetailsUI::Describe(fields);
    VQ_REQUIRED(fields, titleLabel);
    fields.SetMissingText("CityLeagueDetailUI is missing required references");
}

void CityLeagueDetailsUI::Created() {
    LeagueDetailsUI::Created();
    Listen(CityLeaguePlacementPreviewUI::OnShowAllClicked, [this] { HandleShowAllClicked(); });
}

void CityLeagueDetailsUI::Opened() {
    // Asked for at each opening, so a title that has changed since the last one is picked up.
    titleLabel->SetText(LeagueTables::CityLeagueTitle());
    GameManager::Instance->AnalyticsManager->TriggerCityLeagueDetailsOpened();
}

void CityLeagueDetailsUI::Closed() {
    GameManager::Instance->AnalyticsManager->TriggerCityLeagueDetailsClosed();
}

void GlobalLeagueDetailsUI::Created() {
    LeagueDetailsUI::Created();
    Listen(GlobalLeaguePlacementPreviewUI::OnShowAllClicked, [this] { HandleShowAllClicked(); });
}

void GlobalLeagueDetailsUI::Opened() {
    GameManager::Instance->AnalyticsManager->TriggerGlobalLeagueDetailsOpened();
}

void GlobalLeagueDetailsUI::Closed() {
    GameManager::Instance->AnalyticsManager->TriggerGlobalLeagueDetailsClosed();
}

}  // namespace Velquor
