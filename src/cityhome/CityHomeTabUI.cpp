/*
 * Shows or hides one tab as the bottom bar changes state, and stretches its wrapper down to just
 * above that bar. Tabs listen to the same static event, and each compares the new state with its
 * own. The height fit is done lazily on the first Show and is kept until the responsive adjuster
 * reports a new layout, which clears _adjustedHeight. A visible tab is then refitted one frame
 * later, a hidden one when it is next shown.
 */
#include "cityhome/CityHomeTabUI.h"

#include "engine/core/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/layout/ResponsiveUIAdjuster.h"

namespace Velquor {
namespace {

constexpr float GAP_ABOVE_BAR = 20;
constexpr int SECOND_FIT_FRAMES = 5;

}  // namespace

void CityHomeTabUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, wrapper, bottomBarWrapper, responsiveUIAdjuster);
}

void CityHomeTabUI::Created() {
    _canvas = Require<Canvas>();
    _fadeUI = Require<FadeUI>();
    _canvas->SetEnabled(false);
    Listen(responsiveUIAdjuster->OnUIAdjusted, &CityHomeTabUI::OnUIAdjusted);
    Listen(CityHomeBottomMenuUI::OnBottomBarStateChanged, &CityHomeTabUI::OnBottomBarStateChanged);
}

void CityHomeTabUI::OnBottomBarStateChanged(CityHomeBottomMenuUI::State state) {
    state == _state ? Show() : Hide();
}

void CityHomeTabUI::Show() {
    if (_isShown) return;
    _fadeUI->AnimateIn();
    // The exchange runs only when a fit is due, so the flag is not used up by a Show that keeps
    // its height.
    if (!_adjustedHeight && std::exchange(_uiWasAdjusted, false)) {
        AdjustHeightToScreenAndBottomBarTwice(SECOND_FIT_FRAMES);
    } else if (!_adjustedHeight) {
        AdjustHeightToScreenAndBottomBar();
    }
    // Set before Shown(), so an override already sees IsShown() as true.
    _isShown = true;
    Shown();
}

void CityHomeTabUI::Hide() {
    if (!std::exchange(_isShown, false)) return;
    _fadeUI->AnimateOut();
    Hidden();
}

void CityHomeTabUI::AdjustHeightToScreenAndBottomBar() {
    if (_logsHeightFit) Log::Info("{}: AdjustHeightToScreenAndBottomBar", TypeName());
    const Vec2 wrapperBottom = wrapper->WorldCorners()[0];
    const Vec2 barTop = bottomBarWrapper->WorldCorners()[1];
    const float worldDistance = glm::distance(wrapperBottom, barTop);
    // World distance becomes wrapper units: 300 at a canvas scale of 3 and a local scale of 1
    // gives 100. Ending 100 above the bar, the wrapper grows by 100 - 20 = 80; ending 50 below its
    // top, it changes by -50 - 20 = -70.
    const float distance = worldDistance / (_canvas->ScaleFactor() * wrapper->LocalScale().x);
    const bool isAbove = wrapperBottom.y > barTop.y - GAP_ABOVE_BAR;
    const float change = (isAbove ? distance : -distance) - GAP_ABOVE_BAR;
    if (_logsHeightFit) {
        Log::Info(
            "{}: AdjustHeightToScreenAndBottomBar: distance: {}, extraHeight: {},addHeight: {}, "
            "wrapper.localScale.x: {}, _canvas.scaleFactor: {}",
            TypeName(), worldDistance, isAbove ? change : -change, NumberFormat::Bool(isAbove), wrapper->LocalScale().x,
            _canvas->ScaleFactor());
    }

    wrapper->SetHeight(wrapper->Height() + change);
    _adjustedHeight = true;
}

Task<> CityHomeTabUI::AdjustHeightToScreenAndBottomBarTwice(int framesDelay) {
    AdjustHeightToScreenAndBottomBar();
    co_await Frames(framesDelay);
    AdjustHeightToScreenAndBottomBar();
}

Task<> CityHomeTabUI::OnUIAdjusted() {
    // A tab that was not fitted yet needs nothing here, since its first Show fits it anyway.
    if (!std::exchange(_adjustedHeight, false)) co_return;
    _uiWasAdjusted = true;
    if (!_isShown) co_return;
    co_await NextFrame();
    AdjustHeightToScreenAndBottomBar();
}

}  // namespace Velquor
