/*
 * Turns presses and releases of the primary button into static events, so a listener needs no
 * reference to the component.
 */
#include "ui/common/gestures/GlobalClickDetector.h"

#include "engine/input/Input.h"

namespace Velquor {

VQ_REGISTER(GlobalClickDetector);

void GlobalClickDetector::Update() {
    if (Input::WasPressed(MouseButton::Primary)) OnGlobalClick.Raise(Input::MousePosition());
    if (Input::WasReleased(MouseButton::Primary)) OnGlobalClickReleased.Raise(Input::MousePosition());
}

}  // namespace Velquor
