/*
 * The backend's reminder cadence is shown as one marked row, and a choice is sent back as a
 * profile update. The mark moves before the reply arrives, and the waiting coroutine keeps the key
 * it replaced in case of a refusal. The marked key and the change counter tie profile loads and
 * choices together. A second path shows the permission button, and makes room for it, when
 * permission is missing but can still be requested.
 */
#include "profile/settings/ReminderSettingsUI.h"

#include "app/GameManager.h"
#include "app/managers/ProfileManager.h"
#include "backend/NetworkManager.h"
#include "engine/ui/layout/Layout.h"
#include "services/NotificationManager.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/selectors/ValueSelectorListUI.h"

namespace Velquor {
namespace {

// Both lookups search this one table and take the first match, so each cadence and each key may
// appear only once.
constexpr std::array<std::pair<NotificationFrequency, std::string_view>, 5> KEYS{{
    {NotificationFrequency::NONE, "off"},
    {NotificationFrequency::AUTO, "auto"},
    {NotificationFrequency::DAILY, "daily"},
    {NotificationFrequency::EVERY_OTHER_DAY, "semiweekly"},
    {NotificationFrequency::WEEKLY, "weekly"},
}};

}  // namespace

VQ_REGISTER(ReminderSettingsUI);

std::string ReminderSettingsUI::GetKeyForFrequency(NotificationFrequency frequency) {
    const auto found = std::ranges::find(KEYS, frequency, &std::pair<NotificationFrequency, std::string_view>::first);
    if (found == KEYS.end()) throw std::out_of_range("frequency");
    return std::string(found->second);
}

NotificationFrequency ReminderSettingsUI::GetFrequencyForKey(std::string_view key) {
    const auto found = std::ranges::find(KEYS, key, &std::pair<NotificationFrequency, std::string_view>::second);
    if (found == KEYS.end()) throw std::out_of_range("key");
    return found->first;
}

void ReminderSettingsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, valueSelectorListUI, contentWrapper, allowNotificationsButton);
    VQ_FIELDS(fields, contentHeightDefault, contentHeightNotificationButtonExtra);
}

void ReminderSettingsUI::Created() {
    Listen(ProfileManager::OnProfileLoaded, [this](const std::optional<ProfileInfoDto>& profile) {
        if (profile) HandleProfileLoaded(*profile);
    });
    Listen(valueSelectorListUI->OnItemSelected, &ReminderSettingsUI::HandleItemSelected);
    Listen(allowNotificationsButton->OnButtonClicked, &ReminderSettingsUI::HandleAllowNotificationsButtonClicked);
}

void ReminderSettingsUI::HandleProfileLoaded(const ProfileInfoDto& profile) {
    // A cadence that this version does not know marks no row.
    std::string key;
    try {
        key = GetKeyForFrequency(profile.NotificationFrequency);
    } catch (const std::out_of_range&) {
        Log::Warning("ReminderSettingsUI: Unknown notification frequency {}",
                     static_cast<int>(profile.NotificationFrequency));
    }
    _markedKey = key;
    // A load counts as a change too, so a refusal that arrives after it leaves the loaded cadence
    // marked.
    ++_changes;
    valueSelectorListUI->SetSelectedOption(key);
    UpdateNotificationButton();
}

void ReminderSettingsUI::UpdateNotificationButton() {
    const NotificationManager& notifications = *GameManager::Instance->NotificationManager;
    const bool needed = !notifications.HasNotificationPermission() && notifications.CanRequestNotificationPermission();
    allowNotificationsButton->Self()->SetActive(needed);
    // With the default sizes the wrapper is 120 high, or 120 + 90 = 210 while the button shows.
    contentWrapper->SetHeight(contentHeightDefault + (needed ? contentHeightNotificationButtonExtra : 0));
    Layout::Rebuild(*contentWrapper);
}

Task<> ReminderSettingsUI::HandleItemSelected(std::string key) {
    // The key is translated first, so an unknown one throws before the mark or the counter has
    // changed.
    const UpdateGameMenuProfileDto update{.NotificationFrequency = GetFrequencyForKey(key)};
    const std::string previous = std::exchange(_markedKey, key);
    // Suppose daily takes number 1 and weekly number 2 before the first reply: a refusal of daily
    // finds 1 against 2 and changes nothing.
    const int change = ++_changes;
    valueSelectorListUI->SetSelectedOption(key);
    const auto response = co_await GameManager::Instance->NetworkManager->UpdateProfile(update).Start();
    // Only a refusal is known to have left the old cadence; after a lost reply the new one may well be stored.
    if (!response.WasRefused() || change != _changes) co_return;
    _markedKey = previous;
    valueSelectorListUI->SetSelectedOption(previous);
}

Task<> ReminderSettingsUI::HandleAllowNotificationsButtonClicked() {
    co_await GameManager::Instance->NotificationManager->RequestNotificationPermission();
    co_await NextFrame();
    // The request's own result is not used; the permission state is read again a frame later.
    UpdateNotificationButton();
}

}  // namespace Velquor
