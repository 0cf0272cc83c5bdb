#pragma once

#include "engine/Engine.h"
#include "profile/settings/DisplayedStats.h"
#include "records/profile/Profile.h"
#include "ui/common/selectors/ValueSelectorUI.h"

namespace Velquor {

/// The target frame rate, among the rates that divide the display's refresh rate. A device setting.
class SettingsFpsLimitUI : public Component {
public:
    void HandleProfileLoaded(const ProfileInfoDto&);
    void HandleItemSelected(const ValueSelectorUI<int>::SelectionOption& option);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ValueSelectorIntUI> valueSelectorUI;
};

/// Whether the frame-rate overlay shows. On stores the frame rate alone; the overlay reads it when it next starts.
class SettingsShowFpsUI : public Component {
public:
    static inline Event<bool> OnShowFpsToggled;

    void HandleProfileLoaded(const ProfileInfoDto&);
    void HandleItemSelected(const ValueSelectorUI<bool>::SelectionOption& option);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ValueSelectorBoolUI> valueSelectorUI;
};

/// What the frame-rate overlay shows; the overlay follows at once.
class SettingsShowPerfStatsUI : public Component {
public:
    static inline Event<DisplayedStats> OnDisplayedStatsChanged;

    void HandleProfileLoaded(const ProfileInfoDto&);
    void HandleItemSelected(const ValueSelectorUI<int>::SelectionOption& option);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ValueSelectorIntUI> valueSelectorUI;
};

}  // namespace Velquor
