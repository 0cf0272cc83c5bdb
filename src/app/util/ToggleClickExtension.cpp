/*
 * Inverts the referenced toggle, either by a direct call or through a named action.
 */
#include "app/util/ToggleClickExtension.h"

#include "engine/ui/controls/Toggle.h"

namespace Velquor {

VQ_REGISTER(ToggleClickExtension);

void ToggleClickExtension::Describe(Fields& fields) {
    VQ_REQUIRED(fields, toggle);
}

void ToggleClickExtension::Toggle() {
    toggle->SetOn(!toggle->IsOn());
}

bool ToggleClickExtension::RunAction(std::string_view action, std::string_view value) {
    // False reports a name not handled here; `value` plays no part.
    if (action != "Toggle") return false;
    Toggle();
    return true;
}

}  // namespace Velquor
