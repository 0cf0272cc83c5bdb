/*
 * Runs the shared life of a banner: creation wires the button and the swipe to `HideUI`, and 0.1
 * seconds after the first frame the subclass's `Subscribe` starts listening for the events that
 * show it.
 */
#include "ui/common/popups/BannerUI.h"

#include "engine/ui/Canvas.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/gestures/SwipeDetection.h"

namespace Velquor {
namespace {

constexpr float SUBSCRIBE_DELAY = 0.1f;

}  // namespace

void BannerUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, dismissButton, dismissSwipeDetection);
}

void BannerUI::Created() {
    _fadeUi = Require<FadeUI>();
    if (_hasOwnCanvas) Require<Canvas>()->SetEnabled(false);
    Listen(dismissButton->OnButtonClicked, &BannerUI::HideUI);
    Listen(dismissSwipeDetection->OnSwipe, &BannerUI::HideUI);
}

void BannerUI::FirstFrame() {
    After(SUBSCRIBE_DELAY, [this] { Subscribe(); });
}

void BannerUI::ShowUI() {
    _isShown = true;
    _fadeUi->AnimateIn();
}

// `IsShown` turns false before the fade-out begins, so news that arrives during the fade counts as
// arriving at a hidden banner.
void BannerUI::HideUI() {
    _isShown = false;
    _fadeUi->AnimateOut();
}

}  // namespace Velquor
