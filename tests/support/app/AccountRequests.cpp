/*
 * Refreshes the access token and active profile on creation, then turns clicks on three buttons
 * into the static events that the app's own widgets declare, so whatever listens to those events
 * responds as usual.
 */
#include "app/auth/AuthHelper.h"
#include "cityhome/widgets/CityHomeRegisterAccountUI.h"
#include "engine/ui/controls/Button.h"
#include "profile/settings/ProfileSettingsAuthButtonsUI.h"
#include "profile/settings/ProfileSettingsDeleteAccountButtonUI.h"

namespace Velquor {

/// Takes up the stored account, and opens its popups as the city home does.
class AccountRequests : public Component {
    // `Created` uses all three buttons without a check, so the scene must set them.
    void Describe(Fields& fields) override { VQ_REQUIRED(fields, signUp, logIn, deleteAccount); }

    void Created() override {
        // Comes before the listeners, so no click precedes the refresh.
        AuthHelper::RefreshNetworkManagerAccessTokenAndActiveProfile(GameManager::Instance);
        Listen(signUp->OnClick, [] { CityHomeRegisterAccountUI::OnRegisterClicked.Raise(); });
        Listen(logIn->OnClick, [] { ProfileSettingsAuthButtonsUI::OnLoginButtonClicked.Raise(); });
        Listen(deleteAccount->OnClick,
               [] { ProfileSettingsDeleteAccountButtonUI::OnDeleteAccountButtonClicked.Raise(); });
    }

    Ref<Button> signUp;
    Ref<Button> logIn;
    Ref<Button> deleteAccount;
};

VQ_REGISTER(AccountRequests);

}  // namespace Velquor
