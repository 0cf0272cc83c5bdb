/*
 * Shows the notification question when its step asks for it, and gives the learner's answer back
 * to that step through a static call, so neither needs a reference to the other.
 */
#include "onboarding/intro/screens/AskForNotificationPermissionIntroUI.h"

#include "onboarding/intro/steps/InputIntroSteps.h"
#include "profile/settings/BellSwingEffectUI.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(AskForNotificationPermissionIntroUI);

void AskForNotificationPermissionIntroUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, confirmButton, maybeLaterButton, bellSwingEffectUI);
}

void AskForNotificationPermissionIntroUI::Created() {
    IntroPanelUI::Created();
    Listen(AskForNotificationPermissionStep::OnShowRequestPermission, &AskForNotificationPermissionIntroUI::Show);
    Listen(confirmButton->OnButtonClicked, [this] { Respond(true); });
    Listen(maybeLaterButton->OnButtonClicked, [this] { Respond(false); });
}

bool AskForNotificationPermissionIntroUI::PrepareToShow() {
    // Started here rather than in `Created`, so that the bell swings each time the panel is about
    // to show.
    bellSwingEffectUI->StartSwinging();
    return true;
}

// Both buttons end here; they differ only in the answer, and either one closes the panel.
void AskForNotificationPermissionIntroUI::Respond(bool requested) {
    AskForNotificationPermissionStep::RespondToRequest(requested);
    Hide();
}

}  // namespace Velquor
