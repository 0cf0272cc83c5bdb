/*
 * Asks the user to allow notifications and records each showing in the preferences. A city home
 * event opens the popup; the confirm button leads to the permission request, while the later
 * button, the close button and a tap on the background share one path. Both answers end in Hide,
 * which reports the closing.
 */
#include "profile/settings/AskForNotificationPermissionUI.h"

#include "app/managers/PreferencesManager.h"
#include "cityhome/CityHomeState.h"
#include "engine/core/WallClock.h"
#include "profile/settings/BellSwingEffectUI.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationManager.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {

VQ_REGISTER(AskForNotificationPermissionUI);

void AskForNotificationPermissionUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, confirmButton, maybeLaterButton, bellSwingEffectUI);
}

void AskForNotificationPermissionUI::Created() {
    _popupUI = Require<PopupUI>();
    Listen(CityHomeState::OnShowAskForNotificationPermission, &AskForNotificationPermissionUI::Show);
    Listen(confirmButton->OnButtonClicked, &AskForNotificationPermissionUI::Confirm);
    Listen(maybeLaterButton->OnButtonClicked, &AskForNotificationPermissionUI::MaybeLaterAndHide);
    Listen(closeButton->OnButtonClicked, &AskForNotificationPermissionUI::MaybeLaterAndHide);
    Listen(_popupUI->OnBackgroundClicked, &AskForNotificationPermissionUI::MaybeLaterAndHide);
}

void AskForNotificationPermissionUI::Show() {
    // An event that arrives while the popup is open must not count or date a second showing.
    if (_popupUI->IsShown()) return;
    PreferencesManager& preferences = *GameManager::Instance->PreferencesManager;
    // The showing is recorded as it begins, so it counts whatever the answer will be.
    preferences.SetNotificationPermissionAskedCount(preferences.GetNotificationPermissionAskedCount() + 1);
    preferences.SetNotificationPermissionLastAskedAt(WallClock::UnixSeconds());

    // This isn't awaited, so the popup opens without waiting for the bell's initial delay.
    bellSwingEffectUI->StartSwinging();
    _popupUI->Show();
    GameManager::Instance->AnalyticsManager->TriggerAskForNotificationsOpened();
}

void AskForNotificationPermissionUI::Hide() {
    if (!_popupUI->IsShown()) return;
    _popupUI->Hide();
    GameManager::Instance->AnalyticsManager->TriggerAskForNotificationsClosed();
}

Task<> AskForNotificationPermissionUI::Confirm() {
    // This reports the tap on the confirm button, before the request, and so doesn't tell whether
    // permission was granted.
    GameManager::Instance->AnalyticsManager->TriggerNotificationsAllowed();
    // The popup stays open during the request and closes afterwards whatever the user decided.
    co_await GameManager::Instance->NotificationManager->RequestNotificationPermission();
    Hide();
}

void AskForNotificationPermissionUI::MaybeLaterAndHide() {
    GameManager::Instance->AnalyticsManager->TriggerNotificationsMaybeLater();
    Hide();
}

}  // namespace Velquor
