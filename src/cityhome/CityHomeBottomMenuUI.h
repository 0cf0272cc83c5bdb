#pragma once

#include "engine/Engine.h"
#include "engine/input/BackStack.h"
#include "progression/difficulty/CityHomeStatsInfoClickedListener.h"

namespace Velquor {

class Canvas;
class CityHomeBottomButtonUI;
class FadeUI;

/// The bar with the home's three tabs. Every tab and status widget shows and hides itself by its event. Over the
/// league and the profile the back key goes home, once what lies on them is closed.
class CityHomeBottomMenuUI : public Component {
public:
    VQ_MEMBER_ENUM(State, Hidden, Home, League, Profile);

    /// A stats tile raises it also for the tab that is already showing.
    static inline Event<State> OnBottomBarStateChanged;

private:
    void Describe(Fields& fields) override;
    void FindComponents() override;
    void Created() override;

    void FitToSafeArea(float inset);
    void Select(Ref<CityHomeBottomButtonUI> button, State state);
    Task<> OnLoadCityHomeOverviewComplete();
    void OnCityHomeExit();
    void OnCityHomeStatsInfoCLicked(CityHomeStatsInfoClickedListener::StatsInfoType type);

    Ref<Object> outerWrapper;
    Ref<Object> buttonWrapper;
    Ref<CityHomeBottomButtonUI> buttonHome;
    Ref<CityHomeBottomButtonUI> buttonLeague;
    Ref<CityHomeBottomButtonUI> buttonProfile;

    Ref<Canvas> _canvas;
    Ref<FadeUI> _fadeUI;
    Ref<CityHomeBottomButtonUI> _activeButton;
    BackStack::Entry _backToHome;
    bool _isExiting = false;
};

}  // namespace Velquor
