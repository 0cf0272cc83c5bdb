/*
 * Turns a click on the button of the same object into a static event, and throws at creation if
 * there is no such button.
 */
#include "progression/leagues/OpenInviteFriendsButtonUI.h"

#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(OpenInviteFriendsButtonUI);

void OpenInviteFriendsButtonUI::Created() {
    const Ref<ButtonUI> button = Find<ButtonUI>();
    if (!button) throw std::runtime_error("OpenInviteFriendsButtonUI is missing required components");
    Listen(button->OnButtonClicked, [] { OnOpenInviteFriendsClicked.Raise(); });
}

}  // namespace Velquor
