#pragma once

#include "engine/Engine.h"
#include "records/profile/Profile.h"

namespace Velquor {

class ButtonUI;
class ValueSelectorListUI;

/// How often push notifications remind the learner to practise, with a button that asks for permission to send them.
/// The rows' keys are "off", "auto", "daily", "semiweekly" and "weekly"; the backend speaks the cadence's number. A
/// choice is marked at once, and the mark goes back when the backend refuses it.
class ReminderSettingsUI : public Component {
public:
    /// Both throw `std::out_of_range` for anything but the five cadences.
    static std::string GetKeyForFrequency(NotificationFrequency frequency);
    static NotificationFrequency GetFrequencyForKey(std::string_view key);

    void HandleProfileLoaded(const ProfileInfoDto& profile);
    void UpdateNotificationButton();
    Task<> HandleItemSelected(std::string key);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Task<> HandleAllowNotificationsButtonClicked();

    Ref<ValueSelectorListUI> valueSelectorListUI;
    Ref<Object> contentWrapper;
    Ref<ButtonUI> allowNotificationsButton;
    float contentHeightDefault = 120;
    float contentHeightNotificationButtonExtra = 90;

    std::string _markedKey;
    /// Counts choices and profile loads, so that a late refusal undoes only the latest choice.
    int _changes = 0;
};

}  // namespace Velquor
