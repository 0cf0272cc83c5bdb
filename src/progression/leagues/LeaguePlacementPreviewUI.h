#pragma once

#include "engine/Engine.h"
#include "records/progress/League.h"

namespace Velquor {

class ButtonUI;
class LeagueCellUI;
class LeagueDivisionTimeLeftUI;
class LoadingContentUI;
class TextField;

/// A few rows of a league around the learner's place, in the order in which the backend lists them.
class LeaguePlacementPreviewUI : public Component {
protected:
    void Describe(Fields& fields) override;
    void Created() override;

    /// Replaces the rows. `fill` gets each new row, its placement and whether that is the learner's own.
    template <class Placement, class Fill>
    void ShowRows(const std::vector<Placement>& placements, Fill fill);

    Ref<ButtonUI> showMoreButton;
    Ref<LeagueDivisionTimeLeftUI> timeLeftUI;

private:
    virtual void UpdatePlacementList(const GameMenuCityHomeLeagueResponseDto& leagueData) = 0;
    /// The buttons and the time left.
    virtual void UpdateDivision(const GameMenuCityHomeLeagueResponseDto& leagueData) = 0;

    void OnLoadLeagueDataComplete(const GameMenuCityHomeLeagueResponseDto& leagueData);

    Ref<LoadingContentUI> loadingUI;
    /// Inactive, inside the container.
    Ref<LeagueCellUI> entryTemplate;
    Ref<Object> listContainer;

    std::optional<GameMenuCityHomeLeagueResponseDto> _leagueData;
};

/// A league that fits into the preview offers to invite friends in place of the full list.
class CityLeaguePlacementPreviewUI : public LeaguePlacementPreviewUI {
public:
    static inline Event<> OnShowAllClicked;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { UpdateTitle(); }
    void UpdatePlacementList(const GameMenuCityHomeLeagueResponseDto& leagueData) override;
    void UpdateDivision(const GameMenuCityHomeLeagueResponseDto& leagueData) override;
    void UpdateTitle();

    Ref<ButtonUI> inviteFriendsButton;
    Ref<TextField> cityLeagueTitle;
};

class GlobalLeaguePlacementPreviewUI : public LeaguePlacementPreviewUI {
public:
    static inline Event<> OnShowAllClicked;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void UpdatePlacementList(const GameMenuCityHomeLeagueResponseDto& leagueData) override;
    void UpdateDivision(const GameMenuCityHomeLeagueResponseDto& leagueData) override;

    Ref<Object> showMoreButtonWrapper;
};

}  // namespace Velquor
