#pragma once

#include "cityhome/CityHomeBottomMenuUI.h"

namespace Velquor {

class Canvas;
class ResponsiveUIAdjuster;

/// What the home's tabs share: each shows in one state of the bottom bar, and reaches down to just above that bar.
/// Its template is based on cityhome/Tab. A subclass's `Describe` and `Created` call these.
class CityHomeTabUI : public Component {
public:
    bool IsShown() const { return _isShown; }

    void Show();
    void Hide();
    void AdjustHeightToScreenAndBottomBar();
    Task<> AdjustHeightToScreenAndBottomBarTwice(int framesDelay);

protected:
    /// Only the home tab writes its height fit to the log.
    explicit CityHomeTabUI(CityHomeBottomMenuUI::State state, bool logsHeightFit = false)
        : _state(state), _logsHeightFit(logsHeightFit) {}

    void Describe(Fields& fields) override;
    void Created() override;

    /// Shows the tab in its own state of the bar and hides it in every other.
    virtual void OnBottomBarStateChanged(CityHomeBottomMenuUI::State state);
    /// These two come only on a real change.
    virtual void Shown() {}
    virtual void Hidden() {}

private:
    Task<> OnUIAdjusted();

    /// Hangs from its top edge. It must share the bar's left edge, since the fit measures from corner to corner.
    Ref<Object> wrapper;
    Ref<Object> bottomBarWrapper;
    Ref<ResponsiveUIAdjuster> responsiveUIAdjuster;

    const CityHomeBottomMenuUI::State _state;
    const bool _logsHeightFit;
    Ref<Canvas> _canvas;
    Ref<FadeUI> _fadeUI;
    bool _isShown = false;
    bool _adjustedHeight = false;
    bool _uiWasAdjusted = false;
};

}  // namespace Velquor
