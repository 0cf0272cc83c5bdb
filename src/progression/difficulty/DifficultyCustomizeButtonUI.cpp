/*
 * Shows one difficulty setting with its chosen option and that option's modifier. The settings
 * popup's reply supplies the setting, and a click passes it on to the popup that lists the
 * options. When an option is picked there, the button updates at once and announces the change in
 * modifier, without waiting for the backend. Until the first reply there is no setting, and
 * clicks, picks and label updates come to nothing.
 */
#include "progression/difficulty/DifficultyCustomizeButtonUI.h"

#include "engine/text/TextField.h"
#include "progression/difficulty/DifficultyCustomizeUI.h"
#include "progression/difficulty/DifficultySettingsUI.h"
#include "progression/difficulty/DifficultyTexts.h"
#include "services/localization/LocalizationManager.h"
#include "ui/common/badges/progress/ScoreModifierUI.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

// The text key joins the names of the setting and the option, as in "Setting.SpeakingSpeed."
// followed by the option's name. The same number means a different option in each setting, so it
// is cast to that setting's own enum before its name is taken.
std::string OptionName(DifficultySettingType setting, int option) {
    const auto name = [setting](auto value) {
        return DifficultyTexts::Entry(fmt::format("Setting.{}.{}", EnumName(setting), EnumName(value)));
    };
    switch (setting) {
        case DifficultySettingType::SpeakingSpeed: return name(static_cast<SpeakingSpeedOption>(option));
        case DifficultySettingType::ResponseTiming: return name(static_cast<ResponseTimingOption>(option));
        case DifficultySettingType::SuggestionTiming: return name(static_cast<SuggestionTimingOption>(option));
        case DifficultySettingType::TranslationBehavior: return name(static_cast<TranslationBehaviorOption>(option));
    }
    // Reached only by a value that is none of the four settings. A new setting needs a case above.
    throw std::out_of_range(fmt::format("DifficultyCustomizeButtonUI: '{}' is unhandled", static_cast<int>(setting)));
}

}  // namespace

VQ_REGISTER(DifficultyCustomizeButtonUI);

void DifficultyCustomizeButtonUI::Describe(Fields& fields) {
    VQ_FIELDS(fields, settingType);
    VQ_REQUIRED(fields, titleText, selectedOptionText, scoreModifier);
}

void DifficultyCustomizeButtonUI::Created() {
    Listen(Require<ButtonUI>()->OnButtonClicked, &DifficultyCustomizeButtonUI::HandleButtonClicked);
    Listen(DifficultySettingsUI::OnDifficultySettingsLoaded,
           &DifficultyCustomizeButtonUI::HandleDifficultySettingsLoaded);
    Listen(DifficultyCustomizeUI::OnCustomizeOptionSelected,
           &DifficultyCustomizeButtonUI::HandleDifficultyOptionSelected);
    Listen(LocalizationManager::OnOriginLanguageChanged, &DifficultyCustomizeButtonUI::UpdateLabels);
}

void DifficultyCustomizeButtonUI::HandleDifficultySettingsLoaded(const DifficultyLevelResponseDto& reply) {
    _difficultySettingDto = reply.DifficultySettings.GetSetting(settingType);
    _selectedOptionIndex = reply.DifficultySettings.GetSelectedOptionIndex(settingType);
    UpdateLabels();
}

void DifficultyCustomizeButtonUI::HandleDifficultyOptionSelected(DifficultySettingType setting, int optionIndex) {
    // Each button hears the picks for all settings and takes only its own. Without a loaded
    // setting there are no options in which to look up a modifier.
    if (setting != settingType || !_difficultySettingDto) return;
    // Must be read before the index changes. Going from an option with 0.1 to one with 0.25 raises
    // 0.15, and picking the same option again raises 0.
    const float previousModifier = SelectedModifier();
    _selectedOptionIndex = optionIndex;
    OnLocalScoreModifierChanged.Raise(SelectedModifier() - previousModifier);
    UpdateLabels();
}

void DifficultyCustomizeButtonUI::HandleButtonClicked() {
    if (!_difficultySettingDto) return Log::Error("DifficultySettingDTO is null");
    OnCustomizeDifficultyButtonClicked.Raise(*_difficultySettingDto);
}

// Needs a loaded setting, which the callers check first. The option is found by its OptionIndex
// and not by its place in the list, so the backend may list the options in any order.
float DifficultyCustomizeButtonUI::SelectedModifier() const {
    const auto& options = _difficultySettingDto->Options;
    const auto selected = std::ranges::find(options, _selectedOptionIndex, &DifficultySettingsOptionDto::OptionIndex);
    return selected == options.end() ? 0 : selected->ScoreModifier;
}

void DifficultyCustomizeButtonUI::UpdateLabels() {
    if (!_difficultySettingDto) return;
    titleText->SetText(DifficultyTexts::SettingName(settingType) + ":");
    selectedOptionText->SetText(OptionName(settingType, _selectedOptionIndex));
    scoreModifier->Self()->SetActive(SelectedModifier() != 0);
    scoreModifier->SetModifier(SelectedModifier(), true);
}

}  // namespace Velquor
