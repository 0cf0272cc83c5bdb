/*
 * Binds a button and a slider to one kind of sound through a table of member pointers, so the
 * three subclasses differ in their table alone. A click or a drag writes to the audio manager and
 * reports to analytics, and a change of the switch then redraws both controls from the manager. No
 * copy of the setting is kept here, so the manager must exist whenever these methods run.
 */
#include "ui/common/settings/SettingAudioUI.h"

#include "app/GameManager.h"
#include "engine/ui/controls/Slider.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

// The six members have six different types, so entries in the wrong order do not compile. An entry
// for another kind of sound in the same place would compile, so check that when adding a table.
struct SettingAudioUI::Channel {
    bool (AudioManager::*isOn)() const;
    void (AudioManager::*setOn)(bool);
    float (AudioManager::*getVolume)() const;
    void (AudioManager::*setVolume)(float);
    void (AnalyticsManager::*reportToggle)(bool);
    void (AnalyticsManager::*reportVolume)(float);
};

namespace {

constexpr SettingAudioUI::Channel MUSIC = {
    &AudioManager::IsSettingMusicEnabled,
    &AudioManager::SetSettingMusicEnabled,
    &AudioManager::GetSettingMusicVolume,
    &AudioManager::SetSettingMusicVolume,
    &AnalyticsManager::TriggerSettingsAudioMusicToggled,
    &AnalyticsManager::TriggerSettingsAudioMusicVolumeChanged,
};

constexpr SettingAudioUI::Channel SFX = {
    &AudioManager::IsSettingSfxEnabled,
    &AudioManager::SetSettingSfxEnabled,
    &AudioManager::GetSettingSfxVolume,
    &AudioManager::SetSettingSfxVolume,
    &AnalyticsManager::TriggerSettingsAudioSfxToggled,
    &AnalyticsManager::TriggerSettingsAudioSfxVolumeChanged,
};

constexpr SettingAudioUI::Channel AMBIENCE = {
    &AudioManager::IsSettingAmbienceEnabled,
    &AudioManager::SetSettingAmbienceEnabled,
    &AudioManager::GetSettingAmbienceVolume,
    &AudioManager::SetSettingAmbienceVolume,
    &AnalyticsManager::TriggerSettingsAudioAmbienceToggled,
    &AnalyticsManager::TriggerSettingsAudioAmbienceVolumeChanged,
};

}  // namespace

VQ_REGISTER(SettingAudioMusicUI);
VQ_REGISTER(SettingAudioSfxUI);
VQ_REGISTER(SettingAudioAmbienceUI);

// The base class keeps a reference to the table, which stays valid because the tables are
// constants with static storage.
SettingAudioMusicUI::SettingAudioMusicUI() : SettingAudioUI(MUSIC) {}
SettingAudioSfxUI::SettingAudioSfxUI() : SettingAudioUI(SFX) {}
SettingAudioAmbienceUI::SettingAudioAmbienceUI() : SettingAudioUI(AMBIENCE) {}

void SettingAudioUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, offIndicator, button, slider);
    fields.SetMissingText("SettingSoundUI is missing required components");
}

void SettingAudioUI::Created() {
    Listen(button->OnButtonClicked, [this] { SetOn(!IsOn()); });
    Listen(slider->OnValueChanged, &SettingAudioUI::HandleSliderValueChanged);
}

bool SettingAudioUI::IsOn() const {
    return std::invoke(_channel.isOn, *GameManager::Instance->AudioManager);
}

void SettingAudioUI::SetOn(bool on) {
    std::invoke(_channel.setOn, *GameManager::Instance->AudioManager, on);
    std::invoke(_channel.reportToggle, *GameManager::Instance->AnalyticsManager, on);
    UpdateOffIndicator();
}

float SettingAudioUI::GetVolume() const {
    return std::invoke(_channel.getVolume, *GameManager::Instance->AudioManager);
}

void SettingAudioUI::SetVolume(float volume) {
    std::invoke(_channel.setVolume, *GameManager::Instance->AudioManager, volume);
    std::invoke(_channel.reportVolume, *GameManager::Instance->AnalyticsManager, volume);
}

void SettingAudioUI::HandleSliderValueChanged(float volume) {
    // The volume is stored first because SetOn redraws the slider from it. While off, a drag to
    // 0.4 stores 0.4, finds true != false and switches on; a further drag to 0.6 changes the
    // volume alone.
    SetVolume(volume);
    if (const bool isAudible = volume > 0; isAudible != IsOn()) SetOn(isAudible);
}

void SettingAudioUI::UpdateSliderValue() {
    slider->SetValue(GetVolume());
}

bool SettingAudioUI::RunAction(std::string_view action, std::string_view value) {
    if (action == "UpdateSliderValue") {
        UpdateSliderValue();
    } else if (action == "UpdateOffIndicator") {
        UpdateOffIndicator();
    } else {
        return false;
    }
    return true;
}

void SettingAudioUI::UpdateOffIndicator() {
    offIndicator->SetActive(!IsOn());
    // Without notify, or showing 0 for a switched-off sound would reach HandleSliderValueChanged
    // and overwrite the stored volume with 0.
    slider->SetValueWithoutNotify(IsOn() ? GetVolume() : 0);
}

}  // namespace Velquor
