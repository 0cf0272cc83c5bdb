#pragma once

#include "engine/Engine.h"
#include "records/profile/Profile.h"

namespace Velquor {

class ButtonUI;
class ValueSelectorListUI;

/// How often push notifications remind the learner to practise, with a button that asks for permission to send them.
/// The rows' keys are "off", "auto", "daily", "semiweekly" and "weekly"; the backend speaks the cadence's number.
class ReminderSettingsUI : public Component {
public:
    /// Both throw `std::out_of_range` for anything but the five cadences.
    static std::string GetKeyForFrequency(NotificationFrequency frequency);
    static NotificationFrequency GetFrequencyForKey(std::string_view key);

    void HandleProfileLoaded(const ProfileInfoDto& profile);
    void UpdateNotificationButton();
    void HandleItemSelected(const std::string& key);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Task<> HandleAllowNotificationsButtonClicked();

    Ref<ValueSelectorListUI> valueSelectorListUI;
    Ref<Object> contentWrapper;
    Ref<ButtonUI> allowNotificationsButton;
    float contentHeightDefault = 120;
    float contentHeightNotificationButtonExtra = 90;
};

}  // namespace Velquor
