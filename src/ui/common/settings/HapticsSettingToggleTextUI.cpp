/*
 * Shows the stored haptics setting as a localized text and rereads it on the first frame, on a
 * change of the preference and on a change of language. _isOn remembers what was last shown, so a
 * switch from off to on can be told from other refreshes.
 */
#include "ui/common/settings/HapticsSettingToggleTextUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/text/TextField.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {
namespace {

constexpr Shake VIBRATION{.duration = 0.3f, .strength = {10, 10, 0}, .vibrato = 50};

}  // namespace

VQ_REGISTER(HapticsSettingToggleTextUI);

void HapticsSettingToggleTextUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, text);
    VQ_FIELDS(fields, textLocalizationFixer, localizationTable, localizationKeyOn, localizationKeyOff);
    fields.SetMissingText("HapticsSettingToggleTextUI is missing required components");
}

void HapticsSettingToggleTextUI::Created() {
    Listen(GameManager::Instance->PreferencesManager->OnPreferencesKeyChanged,
           &HapticsSettingToggleTextUI::HandlePreferenceChanged);
    Listen(LocalizationManager::OnOriginLanguageChanged, &HapticsSettingToggleTextUI::ShowStoredState);
}

void HapticsSettingToggleTextUI::HandlePreferenceChanged(const std::string& key) {
    if (key != PreferencesManager::SETTING_HAPTICS) return;
    // Must be read before ShowStoredState, which overwrites _isOn. The text shakes for off to on,
    // not for a repeated on or a switch to off.
    const bool wasOn = _isOn;
    ShowStoredState();
    Log::Info("Haptics setting changed from {} to {}", wasOn, _isOn);
    if (_isOn && !wasOn) ShakePosition(text->Self(), VIBRATION);
}

void HapticsSettingToggleTextUI::ShowStoredState() {
    _isOn = GameManager::Instance->PreferencesManager->GetHapticsEnabled();
    text->SetText(Localizor::Text(localizationTable, _isOn ? localizationKeyOn : localizationKeyOff));
    // The fixer is optional here, as it is not among the required fields.
    if (textLocalizationFixer) textLocalizationFixer->Fix();
}

}  // namespace Velquor
