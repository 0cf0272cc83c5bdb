/*
 * Builds the strings shown for difficulty levels and their settings, for the most part by key from
 * the localization tables. The rank title comes from a container that the caller hands in, and the
 * star count is formatted here without a table.
 */
#include "progression/difficulty/DifficultyTexts.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/badges/people/RankTitleContainer.h"

namespace Velquor {

std::string DifficultyTexts::Entry(std::string_view key) {
    return Localizor::Text("DifficultySettings", key);
}

std::string DifficultyTexts::NumberedTitle(int level) {
    return Localizor::Text("Profile", "Difficulty.Title", {{"rankNumber", std::to_string(level + 1)}});
}

// Gives an empty string when the lookup, fallback included, finds no title.
std::string DifficultyTexts::RankTitle(const RankTitleContainer& titles, int level) {
    const std::string language = GameManager::Instance->PreferencesManager->GetSelectedTargetLanguage();
    return titles.GetTitleForRankWithFallback(language, level).value_or("");
}

// The enumerator's name is part of the key, so renaming one means renaming its table entry.
std::string DifficultyTexts::SettingName(DifficultySettingType setting) {
    return Entry(fmt::format("Setting.{}", EnumName(setting)));
}

std::string DifficultyTexts::StarCount(const DifficultyLevelResponseDto& difficulty) {
    return fmt::format("{}/{}", difficulty.StarsEarnedTowardsNextUnlock, difficulty.StarsRequiredForNextUnlock);
}

}  // namespace Velquor
