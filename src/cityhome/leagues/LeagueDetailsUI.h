#pragma once

#include "engine/Engine.h"
#include "records/progress/League.h"

namespace Velquor {

class ButtonUI;
class LeagueDataScrollerController;
class LoadingContentUI;
class PopupUI;
class TextField;

/// A popup with a league's whole table. It follows the league data while it is open.
class LeagueDetailsUI : public Component {
protected:
    void Describe(Fields& fields) override;
    void Created() override;
    void HandleShowAllClicked();

private:
    virtual void Opened() = 0;
    virtual void Closed() = 0;
    /// A popup without its `PopupUI` reads like one that lacks a reference.
    virtual std::string MissingPopupText() const { return TypeName() + " is missing required references"; }

    Task<> Initialize(GameMenuCityHomeLeagueResponseDto leagueData);
    void HandleLeagueDataUpdate(const GameMenuCityHomeLeagueResponseDto& leagueData);
    void Hide();

    Ref<ButtonUI> closeButton;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<LeagueDataScrollerController> scroller;

    Ref<PopupUI> _popupUI;
    bool _isInitialized = false;
};

class CityLeagueDetailsUI : public LeagueDetailsUI {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Opened() override;
    void Closed() override;
    std::string MissingPopupText() const override { return "CityLeagueDetailUI is missing required references"; }

    Ref<TextField> titleLabel;
};

class GlobalLeagueDetailsUI : public LeagueDetailsUI {
private:
    void Created() override;
    void Opened() override;
    void Closed() override;
};

}  // namespace Velquor
