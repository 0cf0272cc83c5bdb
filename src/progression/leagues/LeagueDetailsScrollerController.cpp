/*
 * Feeds the two full league tables to their lists. For each, new data is taken over and sorted by
 * rank once, and cells are then filled by index from that sorted copy as the list asks for them.
 * LeagueTables decides which row is the learner's own.
 */
#include "progression/leagues/LeagueDetailsScrollerController.h"

#include "progression/leagues/CityLeaguePlacementEntryUI.h"
#include "progression/leagues/GlobalLeaguePlacementEntryUI.h"
#include "progression/leagues/LeagueTables.h"

namespace Velquor {

VQ_REGISTER(CityLeagueDetailsScrollerController);
VQ_REGISTER(GlobalLeagueDetailsScrollerController);

void CityLeagueDetailsScrollerController::Describe(Fields& fields) {
    LeagueDataScrollerController::Describe(fields);
    VQ_REQUIRED(fields, cellViewTemplate);
    fields.SetMissingText("CityLeagueDetailScrollerController is missing required references");
}

void CityLeagueDetailsScrollerController::CreateCellData(GameMenuCityHomeLeagueResponseDto leagueData) {
    _cellData = std::move(leagueData.CityLeaguePlacements);
    // The sort is stable, so placements that share a rank keep the order in which they arrived.
    std::ranges::stable_sort(_cellData, {}, &CityLeaguePlacement::Rank);
}

Ref<ListCell> CityLeagueDetailsScrollerController::GetCellView(VirtualList& list, int dataIndex, int) {
    const CityLeaguePlacement& placement = _cellData.at(dataIndex);
    // The cell comes from the list and may have been used before, so its name and contents are
    // both set anew.
    const Ref<CityLeaguePlacementEntryUI> cell = list.GetCellView(cellViewTemplate);
    cell->Self()->SetName(fmt::format("CityLeaguePlacementCell_{}", placement.Rank));
    cell->Initialize(placement, LeagueTables::IsOwn(placement));
    return cell;
}

void GlobalLeagueDetailsScrollerController::Describe(Fields& fields) {
    LeagueDataScrollerController::Describe(fields);
    VQ_REQUIRED(fields, cellViewTemplate);
}

void GlobalLeagueDetailsScrollerController::CreateCellData(GameMenuCityHomeLeagueResponseDto leagueData) {
    // Takes only the global placements; the rest of the response is dropped.
    _cellData = std::move(leagueData.GlobalLeaguePlacements);
    std::ranges::stable_sort(_cellData, {}, &GlobalLeaguePlacement::Rank);
}

Ref<ListCell> GlobalLeagueDetailsScrollerController::GetCellView(VirtualList& list, int dataIndex, int) {
    const GlobalLeaguePlacement& placement = _cellData.at(dataIndex);
    const Ref<GlobalLeaguePlacementEntryUI> cell = list.GetCellView(cellViewTemplate);
    cell->Self()->SetName(fmt::format("GlobalLeaguePlacementCell_{}", placement.Rank));
    // The share is measured against the whole table and not just the rows in view, so a bar keeps
    // its length while the learner scrolls. It is worked out again each time a cell is filled.
    cell->Initialize(placement, LeagueTables::FractionOfHighestScore(placement, _cellData),
                     LeagueTables::IsOwn(placement));
    return cell;
}

}  // namespace Velquor
