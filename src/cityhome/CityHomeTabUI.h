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
    explicit CityHomeTabUI(CityHomeBottomMenuUI::State state) : _state(state) {}

    void Describe(Fields& fields) override;
    void Created() override;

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
    Ref<Canvas> _canvas;
    Ref<FadeUI> _fadeUI;
    bool _isShown = false;
    bool _adjustedHeight = false;
    bool _uiWasAdjusted = false;
};

}  // namespace Velquor
