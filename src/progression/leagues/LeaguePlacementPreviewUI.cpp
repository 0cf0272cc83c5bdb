/*
 * Fills the short previews of the city league and the global league from one reply that arrives
 * through CityHomeState. The base class stores the reply, ends the loading state and then calls
 * two virtual steps, the rows first and the buttons and time left after them. Each subclass takes
 * its own table from the reply and hands it to ShowRows, which picks the stretch of rows to show
 * and marks the learner's own. When the language changes, the base class repeats only the row
 * step, from the stored reply.
 */
#include "progression/leagues/LeaguePlacementPreviewUI.h"

#include "cityhome/CityHomeState.h"
#include "cityhome/leagues/LeagueDivisionTimeLeftUI.h"
#include "engine/text/TextField.h"
#include "progression/leagues/CityLeaguePlacementEntryUI.h"
#include "progression/leagues/GlobalLeaguePlacementEntryUI.h"
#include "progression/leagues/LeagueTables.h"
#include "services/localization/LocalizationManager.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/util/RebuildRows.h"

namespace Velquor {

// Only the two concrete previews are registered, as the base class is abstract.
VQ_REGISTER(CityLeaguePlacementPreviewUI);
VQ_REGISTER(GlobalLeaguePlacementPreviewUI);

void LeaguePlacementPreviewUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, loadingUI, entryTemplate, listContainer, showMoreButton, timeLeftUI);
}

void LeaguePlacementPreviewUI::Created() {
    Listen(CityHomeState::OnLoadLeagueDataComplete, &LeaguePlacementPreviewUI::OnLoadLeagueDataComplete);
    // Before the first reply there is nothing to rebuild. Afterwards the stored copy is enough, so
    // a change of language sends no request.
    Listen(LocalizationManager::OnOriginLanguageChanged, [this] {
        if (_leagueData) UpdatePlacementList(*_leagueData);
    });
}

void LeaguePlacementPreviewUI::OnLoadLeagueDataComplete(const GameMenuCityHomeLeagueResponseDto& leagueData) {
    // Copied, because the language handler needs the data long after this event is over.
    _leagueData = leagueData;
    loadingUI->SetLoading(false);
    UpdatePlacementList(leagueData);
    UpdateDivision(leagueData);
}

// The index of the first own placement both places the preview and marks the row, so at most one
// row counts as own. With 10 placements and the own one at index 5, FirstPreviewRow gives 3 and
// the rows 3 to 6 are built.
template <class Placement, class Fill>
void LeaguePlacementPreviewUI::ShowRows(const std::vector<Placement>& placements, Fill fill) {
    const auto own =
        std::ranges::find_if(placements, [](const Placement& other) { return LeagueTables::IsOwn(other); });
    // Without an own placement this stays empty. An empty optional equals no index, so the
    // comparison below then marks no row.
    const auto ownIndex = own == placements.end() ? std::nullopt : std::optional<int>(own - placements.begin());
    const int count = static_cast<int>(placements.size());
    const int first = LeagueTables::FirstPreviewRow(ownIndex, count);
    // A short table ends the preview early: 2 placements give the range 0 to 2, and an empty table
    // gives an empty range, which leaves no rows to fill.
    const int end = std::min(first + LeagueTables::PREVIEW_ROWS, count);
    RebuildRows(entryTemplate, listContainer, std::views::iota(first, end),
                [&](LeagueCellUI& row, int index) { fill(row, placements[index], index == ownIndex); });
}

void CityLeaguePlacementPreviewUI::Describe(Fields& fields) {
    LeaguePlacementPreviewUI::Describe(fields);
    VQ_REQUIRED(fields, inviteFriendsButton, cityLeagueTitle);
}

void CityLeaguePlacementPreviewUI::Created() {
    LeaguePlacementPreviewUI::Created();
    // Each of the two previews has a static event of its own, so the button is connected here and
    // not in the base class.
    Listen(showMoreButton->OnButtonClicked, [] { OnShowAllClicked.Raise(); });
    // The base class rebuilds only the rows on this event, so the title needs its own listener.
    Listen(LocalizationManager::OnOriginLanguageChanged, &CityLeaguePlacementPreviewUI::UpdateTitle);
}

void CityLeaguePlacementPreviewUI::UpdateTitle() {
    cityLeagueTitle->SetText(LeagueTables::CityLeagueTitle());
}

void CityLeaguePlacementPreviewUI::UpdatePlacementList(const GameMenuCityHomeLeagueResponseDto& leagueData) {
    ShowRows(leagueData.CityLeaguePlacements, [](LeagueCellUI& row, const CityLeaguePlacement& placement, bool isOwn) {
        row.Find<CityLeaguePlacementEntryUI>()->Initialize(placement, isOwn);
    });
}

void CityLeaguePlacementPreviewUI::UpdateDivision(const GameMenuCityHomeLeagueResponseDto& leagueData) {
    // The home can come to another city without its scene being loaded anew.
    UpdateTitle();
    // The two buttons exclude each other. With 4 placements all are on show and the invite button
    // appears; with 5 the button for the full list does.
    const bool hasMore = leagueData.CityLeaguePlacements.size() > LeagueTables::PREVIEW_ROWS;
    showMoreButton->Self()->SetActive(hasMore);
    inviteFriendsButton->Self()->SetActive(!hasMore);
    timeLeftUI->Initialize(leagueData.CityLeagueDivision.StartedAt, leagueData.CityLeagueDivision.WillFinishAt);
}

void GlobalLeaguePlacementPreviewUI::Describe(Fields& fields) {
    LeaguePlacementPreviewUI::Describe(fields);
    VQ_REQUIRED(fields, showMoreButtonWrapper);
}

void GlobalLeaguePlacementPreviewUI::Created() {
    LeaguePlacementPreviewUI::Created();
    Listen(showMoreButton->OnButtonClicked, [] { OnShowAllClicked.Raise(); });
}

void GlobalLeaguePlacementPreviewUI::UpdatePlacementList(const GameMenuCityHomeLeagueResponseDto& leagueData) {
    const std::vector<GlobalLeaguePlacement>& table = leagueData.GlobalLeaguePlacements;
    ShowRows(table, [&](LeagueCellUI& row, const GlobalLeaguePlacement& placement, bool isOwn) {
        // Measured against the whole table and not just the rows on show, so a leader outside the
        // preview still sets the scale.
        const float fraction = LeagueTables::FractionOfHighestScore(placement, table);
        row.Find<GlobalLeaguePlacementEntryUI>()->Initialize(placement, fraction, isOwn);
    });
}

void GlobalLeaguePlacementPreviewUI::UpdateDivision(const GameMenuCityHomeLeagueResponseDto& leagueData) {
    // The wrapper is switched in place of the button itself. With 4 placements or fewer it is
    // hidden, and no other button takes its place.
    showMoreButtonWrapper->SetActive(leagueData.GlobalLeaguePlacements.size() > LeagueTables::PREVIEW_ROWS);
    timeLeftUI->Initialize(leagueData.GlobalLeagueDivision.StartedAt, leagueData.GlobalLeagueDivision.WillFinishAt);
}

}  // namespace Velquor
