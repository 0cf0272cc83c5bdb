/*
 * A settings popup opens and closes on static events from other components, and reports both
 * changes to analytics. The shown flag keeps the popup's state and those reports in step. Two
 * small components sit beside it: one raises the event that opens the popup, the other writes the
 * profile's display id when a city-home overview has loaded.
 */
#include "profile/settings/ProfileSettingsUI.h"

#include "app/GameManager.h"
#include "cityhome/CityHomeState.h"
#include "engine/text/TextField.h"
#include "profile/settings/ProfileSettingsAuthButtonsUI.h"
#include "profile/settings/ProfileSettingsDeleteAccountButtonUI.h"
#include "services/AnalyticsManager.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {

VQ_REGISTER(ProfileSettingsUI);
VQ_REGISTER(OpenProfileSettingsButtonUI);
VQ_REGISTER(ProfileSettingsDisplayIdLabel);

void ProfileSettingsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, loadingContentUI, scrollContent);
}

void ProfileSettingsUI::Created() {
    _popupUI = Require<PopupUI>();
    _isShown = false;
    Listen(_popupUI->OnBackgroundClicked, &ProfileSettingsUI::Hide);
    Listen(closeButton->OnButtonClicked, &ProfileSettingsUI::Hide);
    Listen(OpenProfileSettingsButtonUI::OnOpenProfileSettingsClicked, &ProfileSettingsUI::Show);
    // Sign-in and account deletion close this popup, while logout goes to HandleLogout without a
    // call to Hide.
    Listen(ProfileSettingsAuthButtonsUI::OnLoginButtonClicked, &ProfileSettingsUI::Hide);
    Listen(ProfileSettingsDeleteAccountButtonUI::OnDeleteAccountButtonClicked, &ProfileSettingsUI::Hide);
    Listen(ProfileSettingsAuthButtonsUI::OnLogoutButtonClicked, &ProfileSettingsUI::OnLogoutButtonClicked);
}

void ProfileSettingsUI::FirstFrame() {
    loadingContentUI->SetLoading(false);
    scrollContent->SetAnchoredY(0);
}

void ProfileSettingsUI::Show() {
    // A repeated call ends here, so one opening is reported once and each close report follows an
    // open one.
    if (_isShown) return;
    _popupUI->Show();
    _isShown = true;
    GameManager::Instance->AnalyticsManager->TriggerProfileSettingsOpened();
}

void ProfileSettingsUI::Hide() {
    if (!_isShown) return;
    _popupUI->Hide();
    _isShown = false;
    GameManager::Instance->AnalyticsManager->TriggerProfileSettingsClosed();
}

void ProfileSettingsUI::OnLogoutButtonClicked() {
    GameManager::Instance->HandleLogout();
}

void OpenProfileSettingsButtonUI::Created() {
    const Ref<ButtonUI> button = Find<ButtonUI>();
    // Without a button the component could never open anything, so creation fails outright.
    if (!button) throw std::runtime_error("OpenProfileSettingsButtonUI is missing required components");
    Listen(button->OnButtonClicked, [] { OnOpenProfileSettingsClicked.Raise(); });
}

void ProfileSettingsDisplayIdLabel::Describe(Fields& fields) {
    VQ_REQUIRED(fields, text);
}

void ProfileSettingsDisplayIdLabel::Created() {
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete, [this](const GameMenuCityHomeOverviewResponseDto& overview) {
        text->SetText("Profile ID " + overview.ProfileInfo.DisplayId);
    });
}

}  // namespace Velquor
