/*
 * Turns a click on the button into a change of one setting. The base class flips what IsOn returns
 * and redraws the off indicator, while the subclasses pass the value to the manager that holds the
 * setting and report it to analytics. SetOn leaves the indicator alone, so code that calls it
 * directly must call UpdateIndicator afterwards.
 */
#include "ui/common/settings/SettingToggleButtonUI.h"

#include "app/GameManager.h"
#include "services/AnalyticsManager.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr const char* MISSING_COMPONENTS = "SettingToggleButtonUI is missing required components";

}  // namespace

VQ_REGISTER(HapticsSettingToggleButtonUI);
VQ_REGISTER(MusicSettingToggleButtonUI);
VQ_REGISTER(SoundSettingToggleButtonUI);

void SettingToggleButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, offIndicator);
    fields.SetMissingText(MISSING_COMPONENTS);
}

void SettingToggleButtonUI::Created() {
    // The button is looked up and is not a described field, so its absence is caught here, with
    // the same message as a missing field.
    const Ref<ButtonUI> button = Find<ButtonUI>();
    if (!button) throw std::runtime_error(MISSING_COMPONENTS);
    Listen(button->OnButtonClicked, &SettingToggleButtonUI::HandleButtonClicked);
}

void SettingToggleButtonUI::HandleButtonClicked() {
    SetOn(!IsOn());
    UpdateIndicator();
}

bool HapticsSettingToggleButtonUI::IsOn() const {
    return GameManager::Instance->HapticsManager->IsHapticsEnabled();
}

void HapticsSettingToggleButtonUI::SetOn(bool on) {
    GameManager::Instance->HapticsManager->SetHapticsEnabled(on);
    GameManager::Instance->AnalyticsManager->TriggerSettingsHapticsToggled(on);
    // Called after haptics have been enabled, so the trigger runs under the new setting; switching
    // off skips it.
    if (on) GameManager::Instance->HapticsManager->TriggerHapticsEnabled();
}

bool MusicSettingToggleButtonUI::IsOn() const {
    return GameManager::Instance->AudioManager->IsSettingMusicEnabled();
}

void MusicSettingToggleButtonUI::SetOn(bool on) {
    GameManager::Instance->AudioManager->SetSettingMusicEnabled(on);
    GameManager::Instance->AnalyticsManager->TriggerSettingsAudioMusicToggled(on);
}

bool SoundSettingToggleButtonUI::IsOn() const {
    return GameManager::Instance->AudioManager->IsSettingSfxEnabled();
}

void SoundSettingToggleButtonUI::SetOn(bool on) {
    GameManager::Instance->AudioManager->SetSettingSfxEnabled(on);
    GameManager::Instance->AnalyticsManager->TriggerSettingsAudioSfxToggled(on);
}

}  // namespace Velquor
