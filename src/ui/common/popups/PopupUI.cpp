/*
 * Opens and closes a panel in staggered steps: the background fades in first and the foreground
 * follows 0.1 seconds later, while on closing the foreground leads. Background clicks and the back
 * key only raise `OnBackgroundClicked`; the popup stays open until its owner calls `Hide`.
 */
#include "ui/common/popups/PopupUI.h"

#include "engine/ui/Canvas.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/PointerClickEventHandler.h"

namespace Velquor {
namespace {

constexpr float FOREGROUND_IN_DELAY = 0.1f;
constexpr float BACKGROUND_OUT_DELAY = 0.15f;
constexpr float CANVAS_OFF_DELAY = 0.2f;

}  // namespace

VQ_REGISTER(PopupUI);

void PopupUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, backgroundClickHandler);
    VQ_FIELDS(fields, backgroundFadeUI, foregroundFadeUI);
}

void PopupUI::Created() {
    _canvas = Find<Canvas>();
    Listen(backgroundClickHandler->OnPointerClickEvent, [this] { OnBackgroundClicked.Raise(); });
}

void PopupUI::FirstFrame() {
    // Its owner may have opened it already, in the frame in which both were made.
    if (_isShown) return;
    if (foregroundFadeUI) foregroundFadeUI->HideInstant();
    if (backgroundFadeUI) backgroundFadeUI->HideInstant();
    if (_canvas) _canvas->SetEnabled(false);
}

void PopupUI::Show() {
    // A second call changes nothing, so there is only one back entry per opening.
    if (std::exchange(_isShown, true)) return;
    // When the popup is reopened within 0.2 seconds of closing, the pending switch-off would turn
    // the canvas off under the open panel.
    _canvasSwitchOff.Kill();
    _backEntry = BackStack::Push([this] { OnBackgroundClicked.Raise(); });
    if (_canvas) _canvas->SetEnabled(true);
    if (backgroundFadeUI) backgroundFadeUI->AnimateIn();
    if (foregroundFadeUI) foregroundFadeUI->AnimateIn(FOREGROUND_IN_DELAY);
}

void PopupUI::Hide() {
    if (!_isShown) return;
    HideForeground();
    if (backgroundFadeUI) backgroundFadeUI->AnimateOut(BACKGROUND_OUT_DELAY);
}

void PopupUI::HideFullScreen() {
    if (!_isShown) return;
    HideForeground();
    if (backgroundFadeUI) backgroundFadeUI->HideInstant();
}

void PopupUI::HideForeground() {
    // Cleared first, so that a further hide returns early and `Show` works again even during the
    // fade.
    _isShown = false;
    _backEntry = {};
    if (foregroundFadeUI) foregroundFadeUI->AnimateOut();
    // Delayed to leave the fades time to be seen, since nothing is drawn once the canvas is off.
    if (_canvas) _canvasSwitchOff = After(CANVAS_OFF_DELAY, [this] { _canvas->SetEnabled(false); });
}

}  // namespace Velquor
