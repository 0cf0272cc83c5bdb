/*
 * Shows an entry of a string table when the loading screen appears. A new loading phase draws a
 * random entry and stores its index in the preferences; a continued phase or a change of language
 * looks the stored index up again. What is stored is a position and not a key, so the same hint
 * returns as long as the order of the table's keys stays the same.
 */
#include "ui/common/transitions/LoadingHintUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/core/Random.h"
#include "engine/text/StringTables.h"
#include "engine/text/TextField.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/transitions/LoadingUI.h"

namespace Velquor {

VQ_REGISTER(LoadingHintUI);

void LoadingHintUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, loadingUI, stringTable, text, textLocalizationFixer);
}

void LoadingHintUI::Created() {
    Listen(loadingUI->OnShowLoadingUI, &LoadingHintUI::OnShowLoadingScreen);
    Listen(LocalizationManager::OnOriginLanguageChanged, &LoadingHintUI::PickStoredHint);
}

void LoadingHintUI::OnShowLoadingScreen(bool isNewLoadingScreen) {
    isNewLoadingScreen ? PickRandomHint() : PickStoredHint();
}

void LoadingHintUI::PickRandomHint() {
    const std::vector<std::string> keys = GetEntries();
    if (keys.empty()) return HideForLackOfEntries("PickRandomHint");
    const int index = Random::Range(0, static_cast<int>(keys.size()));
    ShowEntry(keys[index]);
    GameManager::Instance->PreferencesManager->SetLoadingHintLastIndex(index);
}

void LoadingHintUI::PickStoredHint() {
    const std::vector<std::string> keys = GetEntries();
    if (keys.empty()) return HideForLackOfEntries("PickHintWithIndex");
    const int index = GameManager::Instance->PreferencesManager->GetLoadingHintLastIndex();
    // The table may have fewer entries than when the index was stored: 7 is out of range for 5
    // entries, so a new hint is drawn, which also replaces the stored index.
    if (index < 0 || index >= std::ssize(keys)) return PickRandomHint();
    ShowEntry(keys[index]);
}

void LoadingHintUI::HideForLackOfEntries(std::string_view operation) {
    Self()->SetActive(false);
    Log::Warning("LoadingHintUI> {}: no entries", operation);
}

void LoadingHintUI::ShowEntry(const std::string& key) {
    text->SetText(StringTables::Get(stringTable, key));
    textLocalizationFixer->Fix();
}

std::vector<std::string> LoadingHintUI::GetEntries() const {
    // A failed lookup becomes an empty list, so the callers hide the hint instead of passing the
    // exception on.
    try {
        return StringTables::Keys(stringTable);
    } catch (const std::exception& failure) {
        Log::Error("LoadingHintUI> GetEntries: {}", failure.what());
        return {};
    }
}

}  // namespace Velquor
