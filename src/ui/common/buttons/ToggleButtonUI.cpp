/*
 * Gives a toggle events that carry the toggle itself, and the click feedback of `ButtonUI`. A
 * change of value starts the delayed deselection, then goes to the listeners and last plays the
 * feedback.
 */
#include "ui/common/buttons/ToggleButtonUI.h"

#include "ui/common/buttons/HoverEventHandler.h"

namespace Velquor {

VQ_REGISTER(ToggleButtonUI);

void ToggleButtonUI::PointerDown(const PointerEvent& event) {
    Toggle::PointerDown(event);
    if (IsInteractable()) OnToggleDown.Raise(this);
}

void ToggleButtonUI::PointerUp(const PointerEvent& event) {
    Toggle::PointerUp(event);
    if (IsInteractable()) OnToggleUp.Raise(this);
}

void ToggleButtonUI::Describe(Fields& fields) {
    Toggle::Describe(fields);
    VQ_FIELDS(fields, buttonType, hoverEventHandler);
}

void ToggleButtonUI::Created() {
    // Listens before the base class is set up, so that a change raised during that setup would be
    // heard too.
    Listen(OnValueChanged, &ToggleButtonUI::HandleOnValueChanged);
    Toggle::Created();
}

void ToggleButtonUI::HandleOnValueChanged(bool value) {
    DeselectButtonAfterDelay();
    OnToggleValueChanged.Raise(this, value);
    ButtonUI::PlayClickFeedback(buttonType);
}

Task<> ToggleButtonUI::DeselectButtonAfterDelay() {
    co_await NextFrame();
    // An empty event makes the toggle act as if the pointer had left, one frame after the change.
    PointerExited({});
}

}  // namespace Velquor
