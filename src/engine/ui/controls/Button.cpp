/*
 * Answers a click on an interactable button by invoking its described actions first, then its code
 * listeners.
 */
#include "engine/ui/controls/Button.h"

namespace Velquor {

VQ_REGISTER(Button);

void Button::PointerClicked(const PointerEvent& event) {
    if (!CanInteract()) return;
    onClick.Invoke();
    OnClick.Raise();
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    VQ_FIELDS(fields, onClick);
}

}  // namespace Velquor
