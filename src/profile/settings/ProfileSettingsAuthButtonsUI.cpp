/*
 * Two buttons pass their clicks on as static events, and which of them shows depends on whether
 * the stored user is anonymous. That choice is made at the first frame and again after each
 * successful sign-in.
 */
#include "profile/settings/ProfileSettingsAuthButtonsUI.h"

#include "app/GameManager.h"
#include "app/auth/AuthHelper.h"
#include "app/managers/PreferencesManager.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(ProfileSettingsAuthButtonsUI);

void ProfileSettingsAuthButtonsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, loginButton, logoutButton);
}

void ProfileSettingsAuthButtonsUI::Created() {
    Listen(loginButton->OnButtonClicked, [] { OnLoginButtonClicked.Raise(); });
    Listen(logoutButton->OnButtonClicked, [] { OnLogoutButtonClicked.Raise(); });
    Listen(AuthHelper::OnAuthSuccess, &ProfileSettingsAuthButtonsUI::UpdateAuthButtonsBasedOnState);
}

void ProfileSettingsAuthButtonsUI::UpdateAuthButtonsBasedOnState() {
    // Read afresh at each call, so the preference must be up to date before OnAuthSuccess is
    // raised.
    const bool isGuest = GameManager::Instance->PreferencesManager->GetUserIsAnonymous();
    loginButton->Self()->SetActive(isGuest);
    logoutButton->Self()->SetActive(!isGuest);
}

}  // namespace Velquor
