/*
 * Three settings widgets mark the stored device preferences in their selectors when a profile
 * loads, and write each choice straight back. The profile is only the signal: the handlers read
 * nothing from it. The two statistics widgets share one stored mode, so a choice in one shows in
 * the other's selector at the next profile load. Each of those two also raises its own static
 * event after storing the mode.
 */
#include "profile/settings/FrameRateSettingsUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "app/managers/ProfileManager.h"
#include "services/DeviceHelper.h"

namespace Velquor {
namespace {

PreferencesManager& Prefs() {
    return *GameManager::Instance->PreferencesManager;
}

}  // namespace

VQ_REGISTER(SettingsFpsLimitUI);
VQ_REGISTER(SettingsShowFpsUI);
VQ_REGISTER(SettingsShowPerfStatsUI);

void SettingsFpsLimitUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, valueSelectorUI);
}

void SettingsFpsLimitUI::Created() {
    Listen(ProfileManager::OnProfileLoaded, [this](const std::optional<ProfileInfoDto>& profile) {
        // An empty profile is ignored, so the selector keeps its present options and mark.
        if (profile) HandleProfileLoaded(*profile);
    });
    Listen(valueSelectorUI->OnItemSelected, &SettingsFpsLimitUI::HandleItemSelected);
}

void SettingsFpsLimitUI::HandleProfileLoaded(const ProfileInfoDto&) {
    const int current = Prefs().GetFpsTarget(DeviceHelper::GetDefaultTargetFrameRate());
    std::vector<ValueSelectorUI<int>::SelectionOption> options;
    for (const int rate : DeviceHelper::GetPossibleTargetFrameRates(DeviceHelper::MIN_TARGET_FRAME_RATE))
        options.push_back({.key = std::to_string(rate), .displayText = std::to_string(rate), .value = rate});
    // The options are replaced at each load, and then the stored rate is marked among them.
    valueSelectorUI->InitWithOptions(std::move(options));
    valueSelectorUI->SetSelectedOption(current);
}

void SettingsFpsLimitUI::HandleItemSelected(const ValueSelectorUI<int>::SelectionOption& option) {
    Prefs().SetFpsTarget(option.value);
    // This call is given no rate and works from the preferences, so the choice must be stored
    // first.
    DeviceHelper::SetApplicationTargetFrameRateFromPreferences();
}

void SettingsShowFpsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, valueSelectorUI);
}

void SettingsShowFpsUI::Created() {
    Listen(ProfileManager::OnProfileLoaded, [this](const std::optional<ProfileInfoDto>& profile) {
        if (profile) HandleProfileLoaded(*profile);
    });
    Listen(valueSelectorUI->OnItemSelected, &SettingsShowFpsUI::HandleItemSelected);
}

void SettingsShowFpsUI::HandleProfileLoaded(const ProfileInfoDto&) {
    // Both FpsOnly and Detailed count as on, which relies on None ordering below them.
    valueSelectorUI->SetSelectedOption(Prefs().GetShowFps() > DisplayedStats::None);
}

void SettingsShowFpsUI::HandleItemSelected(const ValueSelectorUI<bool>::SelectionOption& option) {
    // On means FpsOnly, so switching off and on again turns a stored Detailed into FpsOnly.
    Prefs().SetShowFps(option.value ? DisplayedStats::FpsOnly : DisplayedStats::None);
    OnShowFpsToggled.Raise(option.value);
}

void SettingsShowPerfStatsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, valueSelectorUI);
}

void SettingsShowPerfStatsUI::Created() {
    Listen(ProfileManager::OnProfileLoaded, [this](const std::optional<ProfileInfoDto>& profile) {
        if (profile) HandleProfileLoaded(*profile);
    });
    Listen(valueSelectorUI->OnItemSelected, &SettingsShowPerfStatsUI::HandleItemSelected);
}

void SettingsShowPerfStatsUI::HandleProfileLoaded(const ProfileInfoDto&) {
    std::vector<ValueSelectorUI<int>::SelectionOption> options;
    for (const DisplayedStats mode : {DisplayedStats::None, DisplayedStats::FpsOnly, DisplayedStats::Detailed}) {
        // The enumerator's name is the row's key and also ends its localization key, so renaming a
        // mode changes which text is looked up.
        const std::string name(EnumName(mode));
        options.push_back({.key = name,
                           .localizationTable = "ProfileSettings",
                           .localizationKey = "advanced.show_metrics." + name,
                           .value = static_cast<int>(mode)});
    }
    valueSelectorUI->InitWithOptions(std::move(options));
    valueSelectorUI->SetSelectedOption(static_cast<int>(Prefs().GetShowFps()));
}

void SettingsShowPerfStatsUI::HandleItemSelected(const ValueSelectorUI<int>::SelectionOption& option) {
    // Undoes the cast to int in HandleProfileLoaded, which put only the three modes into the
    // options.
    const auto mode = static_cast<DisplayedStats>(option.value);
    Prefs().SetShowFps(mode);
    OnDisplayedStatsChanged.Raise(mode);
}

}  // namespace Velquor
