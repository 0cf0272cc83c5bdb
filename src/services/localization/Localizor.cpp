/*
 * Answers questions about text, language and script by passing them on to the string tables, the
 * stored preferences and the LocalizationManager, and keeps no state of its own. The script tests,
 * and JoinList through them, go by way of GameManager::Instance, so it and its managers must exist
 * before the first call.
 */
#include "services/localization/Localizor.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/core/Strings.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/WallClock.h"
#include "services/localization/LocalizationManager.h"

namespace Velquor::Localizor {

std::string Text(std::string_view table, std::string_view key, const StringArguments& arguments) {
    return StringTables::Get(table, key, arguments);
}

Task<std::string> GetText(std::string table, std::string key, StringArguments arguments) {
    co_return Text(table, key, arguments);
}

std::string GetSelectedLocaleCode() {
    return StringTables::SelectedLocale();
}

// Reads the preferences on each call, not the live records of the LocalizationManager, where
// `Custom` falls on the origin side instead.
std::string GetLanguageCodeBasedOnTextType(TextType type) {
    const PreferencesManager& preferences = *GameManager::Instance->PreferencesManager;
    return type == TextType::Origin ? preferences.GetSelectedOriginLanguage() : preferences.GetSelectedTargetLanguage();
}

std::string JoinList(const std::vector<std::string>& items) {
    return Strings::Join(items, IsArabicScript(GetSelectedLocaleCode()) ? "\u060C " : ", ");
}

bool IsArabicScript(std::string_view languageCode) {
    return GameManager::Instance->LocalizationManager->HasArabicScript(languageCode);
}

bool IsHebrewScript(std::string_view languageCode) {
    return GameManager::Instance->LocalizationManager->HasHebrewScript(languageCode);
}

bool IsOriginArabicScript() {
    return IsArabicScript(GetLanguageCodeBasedOnTextType(TextType::Origin));
}

bool IsOriginHebrewScript() {
    return IsHebrewScript(GetLanguageCodeBasedOnTextType(TextType::Origin));
}

int GetTimeZoneOffsetHours() {
    // Hours() drops the remainder towards zero: 19800 seconds give 5, and -12600 give -3.
    return TimeSpan::FromSeconds(WallClock::UtcOffsetSeconds()).Hours();
}

}  // namespace Velquor::Localizor
