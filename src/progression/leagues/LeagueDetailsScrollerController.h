/*
 * Declares the delegates behind the two full league lists. They share the loading sequence of the
 * base class and differ in row type, in the part of the response they keep and in what happens to
 * the scroll position on new data.
 */
#pragma once

#include "progression/leagues/LeagueDataScrollerController.h"

namespace Velquor {

class CityLeaguePlacementEntryUI;
class GlobalLeaguePlacementEntryUI;

/// The whole city league, by rank.
class CityLeagueDetailsScrollerController : public LeagueDataScrollerController {
public:
    int GetNumberOfCells(VirtualList&) override { return static_cast<int>(_cellData.size()); }
    float GetCellViewSize(VirtualList&, int) override { return LEAGUE_ROW_SIZE; }
    Ref<ListCell> GetCellView(VirtualList& list, int dataIndex, int cellIndex) override;

private:
    void Describe(Fields& fields) override;
    void CreateCellData(GameMenuCityHomeLeagueResponseDto leagueData) override;
    // New data leaves the learner at the same place in the city table. The global table keeps the
    // base's default and starts again from its first row.
    bool KeepsScrollPosition() const override { return true; }

    Ref<CityLeaguePlacementEntryUI> cellViewTemplate;

    // Sorted by rank; a data index from the list is a position in this vector, not a rank.
    std::vector<CityLeaguePlacement> _cellData;
};

/// The whole global league, by rank.
class GlobalLeagueDetailsScrollerController : public LeagueDataScrollerController {
public:
    int GetNumberOfCells(VirtualList&) override { return static_cast<int>(_cellData.size()); }
    float GetCellViewSize(VirtualList&, int) override { return LEAGUE_ROW_SIZE; }
    Ref<ListCell> GetCellView(VirtualList& list, int dataIndex, int cellIndex) override;

private:
    void Describe(Fields& fields) override;
    void CreateCellData(GameMenuCityHomeLeagueResponseDto leagueData) override;

    Ref<GlobalLeaguePlacementEntryUI> cellViewTemplate;

    // Also the basis for the score bars, so it must hold the full table before cells are filled.
    std::vector<GlobalLeaguePlacement> _cellData;
};

}  // namespace Velquor
