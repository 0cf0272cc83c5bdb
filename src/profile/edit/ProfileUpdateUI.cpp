/*
 * Opens and closes the profile update popup and covers it with a loader until the profile is
 * there. The open button's static event leads to Show, while the close button and a click on the
 * background lead to Hide. The _isShown flag keeps both idempotent, so one visit yields one opened
 * and one closed analytics event. Show also tells the three sections that they are visible, which
 * they can't learn from the popup itself.
 */
#include "profile/edit/ProfileUpdateUI.h"

#include "app/GameManager.h"
#include "app/managers/ProfileManager.h"
#include "profile/edit/OpenProfileUpdateButtonUI.h"
#include "profile/edit/ProfileUpdatePictureUI.h"
#include "profile/edit/ProfileUpdatePlayerNameUI.h"
#include "profile/edit/ProfileUpdateProfileInterestsUI.h"
#include "services/AnalyticsManager.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {

VQ_REGISTER(ProfileUpdateUI);

void ProfileUpdateUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, loadingContentUI, scrollContent, updatePictureUI, updatePlayerNameUI,
                updateProfileInterestsUI);
    fields.SetMissingText("ProfileUpdateUI is missing required references");
}

void ProfileUpdateUI::Created() {
    _popupUI = Find<PopupUI>();
    if (!_popupUI) throw std::runtime_error("ProfileUpdateUI cannot find required components");
    Listen(_popupUI->OnBackgroundClicked, &ProfileUpdateUI::Hide);
    Listen(closeButton->OnButtonClicked, &ProfileUpdateUI::Hide);
    Listen(ProfileManager::OnProfileLoaded, &ProfileUpdateUI::HandleProfileLoaded);
    Listen(OpenProfileUpdateButtonUI::OnOpenProfileUpdateClicked, &ProfileUpdateUI::Show);
}

void ProfileUpdateUI::FirstFrame() {
    loadingContentUI->SetLoading(false);
    scrollContent->SetAnchoredY(0);
}

void ProfileUpdateUI::Show() {
    if (_isShown) return;
    // Only a missing profile brings up the loader. HandleProfileLoaded removes it when the profile
    // arrives, and does so even if the popup was closed in the meantime, since it does not look at
    // _isShown.
    if (!GameManager::Instance->ProfileManager->IsProfileLoaded()) loadingContentUI->SetLoading(true);
    _popupUI->Show();
    _isShown = true;
    updatePictureUI->OnShow();
    updatePlayerNameUI->OnShow();
    updateProfileInterestsUI->OnShow();
    GameManager::Instance->AnalyticsManager->TriggerProfileUpdateOpened();
}

void ProfileUpdateUI::Hide() {
    if (!_isShown) return;
    _popupUI->Hide();
    _isShown = false;
    GameManager::Instance->AnalyticsManager->TriggerProfileUpdateClosed();
}

void ProfileUpdateUI::HandleProfileLoaded() {
    if (loadingContentUI->IsLoading()) loadingContentUI->SetLoading(false);
}

}  // namespace Velquor
