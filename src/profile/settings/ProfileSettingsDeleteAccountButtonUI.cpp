/*
 * Turns a click on the required button into a static event, so listeners need no reference to this
 * component.
 */
#include "profile/settings/ProfileSettingsDeleteAccountButtonUI.h"

#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(ProfileSettingsDeleteAccountButtonUI);

void ProfileSettingsDeleteAccountButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, button);
}

void ProfileSettingsDeleteAccountButtonUI::Created() {
    Listen(button->OnButtonClicked, [] { OnDeleteAccountButtonClicked.Raise(); });
}

}  // namespace Velquor
