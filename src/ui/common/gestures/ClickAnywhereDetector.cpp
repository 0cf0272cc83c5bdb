/*
 * Polls the mouse in each update and reports a button's release with the seconds since the latest
 * press.
 */
#include "ui/common/gestures/ClickAnywhereDetector.h"

#include "engine/input/Input.h"

namespace Velquor {
namespace {

bool AnyButton(bool (*test)(MouseButton)) {
    return test(MouseButton::Primary) || test(MouseButton::Secondary) || test(MouseButton::Middle);
}

}  // namespace

VQ_REGISTER(ClickAnywhereDetector);

void ClickAnywhereDetector::Update() {
    // The buttons share one time: presses at 2.0 and 2.5 and a release at 3.0 report 0.5. Presses
    // are checked first, so a click within one frame is timed from its own press.
    if (AnyButton(Input::WasPressed)) _mouseDownTime = Clock::Time();
    if (AnyButton(Input::WasReleased)) OnClickAnywhere.Raise({static_cast<float>(Clock::Time() - _mouseDownTime)});
}

}  // namespace Velquor
