/*
 * Lists the options of the setting whose button was clicked, one row for each, and sizes the popup
 * to fit them. Picking a row closes the popup, announces the pick at once and then sends it to the
 * backend. A successful reply is announced separately with the new total modifier, so listeners
 * can show a local estimate first and replace it later. The setting is kept after closing, because
 * a language change rebuilds the list from it.
 */
#include "progression/difficulty/DifficultyCustomizeUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/layout/Layout.h"
#include "progression/difficulty/DifficultyCustomizeButtonUI.h"
#include "progression/difficulty/DifficultyTexts.h"
#include "services/AnalyticsManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/badges/progress/ScoreModifierUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"
#include "ui/common/util/RebuildRows.h"

namespace Velquor {
namespace {

// Sets only the field of the given setting and leaves the others at their defaults. For
// ResponseTiming and option 1, SelectedResponseTiming is the one field that is filled in.
UpdateDifficultySettingDto RequestFor(DifficultySettingType setting, int option) {
    using enum DifficultySettingType;
    switch (setting) {
        case SpeakingSpeed: return {.SelectedSpeakingSpeed = static_cast<SpeakingSpeedOption>(option)};
        case ResponseTiming: return {.SelectedResponseTiming = static_cast<ResponseTimingOption>(option)};
        case SuggestionTiming: return {.SelectedSuggestionTiming = static_cast<SuggestionTimingOption>(option)};
        case TranslationBehavior:
            return {.SelectedTranslationBehavior = static_cast<TranslationBehaviorOption>(option)};
    }
    throw std::out_of_range(fmt::format("DifficultyCustomizeUI: '{}' is unhandled", static_cast<int>(setting)));
}

}  // namespace

VQ_REGISTER(DifficultyCustomizeUI);

void DifficultyCustomizeUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, loadingContentUI, listElementTemplate, titleLabel, titleFixer, wrapperContent,
                header, content);
}

void DifficultyCustomizeUI::Created() {
    _popupUI = Require<PopupUI>();
    Listen(_popupUI->OnBackgroundClicked, &DifficultyCustomizeUI::Hide);
    Listen(closeButton->OnButtonClicked, &DifficultyCustomizeUI::Hide);
    Listen(DifficultyCustomizeButtonUI::OnCustomizeDifficultyButtonClicked,
           &DifficultyCustomizeUI::OnChangeOptionClicked);
    Listen(LocalizationManager::OnOriginLanguageChanged, [this] {
        // Before the first click there is no setting, and SetupList would have nothing to read.
        if (!_difficultySettingDto) return;
        Log::Info("DifficultyCustomizeUI: HandleOriginLanguageChanged");
        SetupList();
    });
}

void DifficultyCustomizeUI::OnChangeOptionClicked(const DifficultySettingDto& setting) {
    // A copy is kept, since the rows' click handlers and a language change read it long after this
    // event is over.
    _difficultySettingDto = setting;
    SetupList();
    Show();
}

void DifficultyCustomizeUI::Show() {
    if (_popupUI->IsShown()) return;
    _popupUI->Show();
    GameManager::Instance->AnalyticsManager->TriggerCustomizeDifficultyOpened();
}

void DifficultyCustomizeUI::Hide() {
    if (!_popupUI->IsShown()) return;
    _popupUI->Hide();
    GameManager::Instance->AnalyticsManager->TriggerCustomizeDifficultyClosed();
}

// Needs _difficultySettingDto to be set. Both callers see to that.
void DifficultyCustomizeUI::SetupList() {
    titleLabel->SetText(DifficultyTexts::SettingName(_difficultySettingDto->Type));
    titleFixer->Fix();
    RebuildRows(listElementTemplate, content, _difficultySettingDto->Options,
                std::bind_front(&DifficultyCustomizeUI::SetupRow, this));
    FitWrapper();
}

Task<> DifficultyCustomizeUI::FitWrapper() {
    Layout::Rebuild(*content);
    // The heights are read one frame after the rebuild, when the new rows have been laid out. A
    // header of 100 and rows of 400 then give a wrapper of 500.
    co_await NextFrame();
    wrapperContent->SetHeight(header->Height() + content->Height());
    loadingContentUI->SetLoading(false);
}

// Runs once for each option whenever the list is rebuilt. The child paths must match the
// template's hierarchy, so renaming a child there means changing them here.
void DifficultyCustomizeUI::SetupRow(ButtonUI& row, const DifficultySettingsOptionDto& option) {
    const Ref<Object> label = row.Self()->FindChild("ContentWrapper/LabelLocalized");
    Require(label->Find<TextLocalizationFixer>())->SetText(DifficultyTexts::Entry(option.LocalizedStringKey));

    const Ref<Object> badge = row.Self()->FindChild("ContentWrapper/ScoreMultiplier");
    badge->SetActive(option.ScoreModifier != 0);
    badge->Find<ScoreModifierUI>()->SetModifier(option.ScoreModifier, true);

    // The index is captured by value, because the option belongs to the stored setting, which the
    // next opening replaces. The type can be read at the click, as the rows are rebuilt together
    // with that setting.
    Listen(row.OnButtonClicked,
           [this, index = option.OptionIndex] { OnSelectOption(_difficultySettingDto->Type, index); });
}

// The parameters are values, so they stay valid while the coroutine waits for the reply.
Task<> DifficultyCustomizeUI::OnSelectOption(DifficultySettingType setting, int option) {
    Hide();
    // Comes before the request, so that the local difference reaches the totals before the
    // backend's total overwrites them.
    OnCustomizeOptionSelected.Raise(setting, option);
    const auto response =
        co_await GameManager::Instance->NetworkManager->UpdateDifficultySetting(RequestFor(setting, option)).Start();
    if (response.IsSuccess()) OnCustomizeOptionApplied.Raise(response.Body.TotalScoreModifier);
}

}  // namespace Velquor
