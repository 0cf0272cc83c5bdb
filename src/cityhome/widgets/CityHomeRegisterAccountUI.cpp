/*
 * Shows its wrapper only to an anonymous user, and turns a tap on the button into a static event.
 */
#include "cityhome/widgets/CityHomeRegisterAccountUI.h"

#include "app/GameManager.h"
#include "app/auth/AuthHelper.h"
#include "app/managers/PreferencesManager.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(CityHomeRegisterAccountUI);

void CityHomeRegisterAccountUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, wrapper, registerButton);
}

void CityHomeRegisterAccountUI::Created() {
    // Signing in can change whether the user is anonymous, so the check made on the first frame is
    // repeated here.
    Listen(AuthHelper::OnAuthSuccess, &CityHomeRegisterAccountUI::UpdateVisibility);
    Listen(registerButton->OnButtonClicked, [] { OnRegisterClicked.Raise(); });
}

void CityHomeRegisterAccountUI::UpdateVisibility() {
    wrapper->SetActive(GameManager::Instance->PreferencesManager->GetUserIsAnonymous());
}

}  // namespace Velquor
