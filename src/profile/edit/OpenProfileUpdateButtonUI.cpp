/*
 * Turns a click on the button beside it into a static event, so listeners need no reference to a
 * particular button.
 */
#include "profile/edit/OpenProfileUpdateButtonUI.h"

#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(OpenProfileUpdateButtonUI);

void OpenProfileUpdateButtonUI::Created() {
    _buttonUI = Find<ButtonUI>();
    if (!_buttonUI) throw std::runtime_error("OpenProfileUpdateButtonUI is missing required components");
    Listen(_buttonUI->OnButtonClicked, [] { OnOpenProfileUpdateClicked.Raise(); });
}

}  // namespace Velquor
