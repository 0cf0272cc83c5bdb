/*
 * Works out whose row is whose, where a preview starts, how a score compares with the highest one
 * and what the city league is called. The functions keep no state of their own. Those that depend
 * on the learner read the preferences at each call, so their answers follow a change of profile or
 * city.
 */
#include "progression/leagues/LeagueTables.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "services/localization/Localizor.h"

namespace Velquor {

namespace LeagueTables {

bool IsOwn(const CityLeaguePlacement& placement) {
    return placement.Profile.Uuid == GameManager::Instance->PreferencesManager->GetActiveProfileUuid();
}

bool IsOwn(const GlobalLeaguePlacement& placement) {
    return placement.City.Id == GameManager::Instance->PreferencesManager->GetSelectedCityId();
}

// The preview ends one row after the own one, or at the table's last row, and reaches back
// PREVIEW_ROWS rows from there. Of 10 rows, own index 5 gives 3 and own index 9 gives 6, while own
// index 1 comes to -1 and is raised to 0.
int FirstPreviewRow(std::optional<int> ownIndex, int count) {
    if (!ownIndex) return 0;
    const int lastShown = std::min(*ownIndex + 1, count - 1);
    return std::max(lastShown + 1 - PREVIEW_ROWS, 0);
}

float FractionOfHighestScore(const GlobalLeaguePlacement& placement, const std::vector<GlobalLeaguePlacement>& table) {
    int highest = 0;
    for (const GlobalLeaguePlacement& other : table) highest = std::max(highest, other.Points);
    // The test keeps a table without points from dividing by zero. The casts avoid an integer
    // division: 50 of 200 points give 0.25.
    return highest == 0 ? 0 : static_cast<float>(placement.Points) / static_cast<float>(highest);
}

std::string CityLeagueTitle() {
    const auto cityName = GameManager::Instance->PreferencesManager->GetSelectedCityName();
    return Localizor::Text("League", "CityLeague.Title", {{"cityName", cityName.value_or("")}});
}

}  // namespace LeagueTables

}  // namespace Velquor
