/*
 * Drives the bottom bar: a tab tap, a stats tile, the back key or a finished entry leads to
 * Select, which moves the highlight, sets the back step and broadcasts the new state. The bar
 * fades in when the home's overview arrives and fades out on exit. _isExiting links the two,
 * because showing is delayed and an exit can fall in between.
 */
#include "cityhome/CityHomeBottomMenuUI.h"

#include "cityhome/CityHomeBottomButtonUI.h"
#include "cityhome/CityHomeState.h"
#include "engine/ui/Canvas.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/layout/RectTransformExtensions.h"
#include "ui/common/layout/ScreenUtils.h"

namespace Velquor {
namespace {

constexpr int SHOW_DELAY_FRAMES = 6;

AnalyticsManager& Analytics() {
    return *GameManager::Instance->AnalyticsManager;
}

}  // namespace

VQ_REGISTER(CityHomeBottomMenuUI);

void CityHomeBottomMenuUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, outerWrapper, buttonWrapper, buttonHome, buttonLeague, buttonProfile);
    fields.SetMissingText("CityHomeBottomMenuUI cannot find required references");
}

void CityHomeBottomMenuUI::FindComponents() {
    _canvas = Require<Canvas>();
    _fadeUI = Require<FadeUI>();
}

void CityHomeBottomMenuUI::Created() {
    FitToSafeArea(ScreenUtils::GetSafeAreaBottomOffset(_canvas));
    _canvas->SetEnabled(false);

    Listen(CityHomeState::OnLoadCityHomeOverviewComplete, &CityHomeBottomMenuUI::OnLoadCityHomeOverviewComplete);
    Listen(CityHomeState::OnCityHomeExit, &CityHomeBottomMenuUI::OnCityHomeExit);
    // Each entry raises this before the overview event, so the flag left by the last exit is
    // cleared by the time showing checks it.
    Listen(CityHomeState::OnCityLoaded, [this] { _isExiting = false; });
    Listen(CityHomeStatsInfoClickedListener::OnCityHomeStatsInfoCLicked,
           &CityHomeBottomMenuUI::OnCityHomeStatsInfoCLicked);
    Listen(buttonHome->OnClick, [this] {
        Select(buttonHome, State::Home);
        Analytics().TriggerCityHomeHomeClicked();
    });
    Listen(buttonLeague->OnClick, [this] {
        Select(buttonLeague, State::League);
        Analytics().TriggerCityHomeLeagueClicked();
    });
    Listen(buttonProfile->OnClick, [this] {
        Select(buttonProfile, State::Profile);
        Analytics().TriggerCityHomeProfileClicked();
    });
}

void CityHomeBottomMenuUI::FitToSafeArea(float inset) {
    // With an inset of 40 the bottom offset grows by 40, but the button row's height only by 20.
    RectTransformExtensions::SetBottom(outerWrapper, outerWrapper->OffsetMin().y + inset);
    buttonWrapper->SetHeight(buttonWrapper->Height() + inset / 2);
}

void CityHomeBottomMenuUI::Select(Ref<CityHomeBottomButtonUI> button, State state) {
    // For the tab already showing only the look is skipped; the state is still raised below.
    if (button != _activeButton) {
        if (_activeButton) _activeButton->SetActive(false);
        _activeButton = button;
        button->SetActive(true);
    }
    // On the home tab the entry is empty, so the bar offers no back step there.
    _backToHome =
        state == State::Home ? BackStack::Entry() : BackStack::Push([this] { Select(buttonHome, State::Home); });
    OnBottomBarStateChanged.Raise(state);
}

Task<> CityHomeBottomMenuUI::OnLoadCityHomeOverviewComplete() {
    // Reloads raise the same event. Ending here while the bar is shown keeps them from throwing
    // the learner back to the home tab.
    if (_fadeUI->IsShown()) co_return;
    co_await Frames(SHOW_DELAY_FRAMES);
    // The home may have been left during the delay; without this check the bar would fade in after
    // its exit.
    if (_isExiting) co_return;
    _fadeUI->AnimateIn();
    Select(buttonHome, State::Home);
}

void CityHomeBottomMenuUI::OnCityHomeExit() {
    _isExiting = true;
    _backToHome = {};
    OnBottomBarStateChanged.Raise(State::Hidden);
    _fadeUI->AnimateOut();
}

void CityHomeBottomMenuUI::OnCityHomeStatsInfoCLicked(CityHomeStatsInfoClickedListener::StatsInfoType type) {
    using Tile = CityHomeStatsInfoClickedListener::StatsInfoType;
    if (type == Tile::League) {
        Select(buttonLeague, State::League);
        Analytics().TriggerCityHomeLeagueStatsClicked();
    } else if (type == Tile::Profile) {
        Select(buttonProfile, State::Profile);
        Analytics().TriggerCityHomeProfileStatsClicked();
    }
    GameManager::Instance->AudioManager->PlayButtonClickDefault();
}

}  // namespace Velquor
