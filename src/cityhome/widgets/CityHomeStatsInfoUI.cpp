/*
 * Fills the tiles from an overview, and lets league data replace the place later. Both ways end in
 * `UpdateCityLeaguePosition`, so the place is worded alike whichever came last.
 */
#include "cityhome/widgets/CityHomeStatsInfoUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "cityhome/widgets/CityHomeRankInfoUI.h"
#include "engine/text/TextField.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextFormatHelper.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {

VQ_REGISTER(CityHomeStatsInfoUI);

void CityHomeStatsInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, timeSpokenTotalText, rankInfo, cityLeaguePositionText, cityLeaguePositionWrapper);
}

void CityHomeStatsInfoUI::Initialize(const GameMenuCityHomeOverviewResponseDto& cityHomeOverview) {
    const int secondsSpoken = cityHomeOverview.ProgressStatsV2.TimeSpokenSecondsTotal;
    timeSpokenTotalText->SetText(TextFormatHelper::FormatPlaytime(secondsSpoken));

    const auto& difficulty = cityHomeOverview.DifficultyLevelResponse;
    // The difficulty is optional. Without it the badge is hidden and its icon keeps the old rank.
    rankInfo->Self()->SetActive(difficulty.has_value());
    if (difficulty) rankInfo->Initialize(difficulty->DifficultyLevel);

    const std::optional<int> position = cityHomeOverview.CityLeaguePosition;
    // Without a place only the wrapper changes, and the old text stays inside it.
    cityLeaguePositionWrapper->SetActive(position.has_value());
    if (position) UpdateCityLeaguePosition(*position);
}

void CityHomeStatsInfoUI::UpdateWithLeagueData(const GameMenuCityHomeLeagueResponseDto& leagueData) {
    const std::string profileUuid = GameManager::Instance->PreferencesManager->GetActiveProfileUuid();
    // Stops at the first placement of the active profile. If the profile isn't among them, the
    // place shown before stays.
    for (const auto& placement : leagueData.CityLeaguePlacements) {
        if (placement.Profile.Uuid == profileUuid) return UpdateCityLeaguePosition(placement.Rank);
    }
}

void CityHomeStatsInfoUI::UpdateCityLeaguePosition(int position) {
    // Place 3 fills the `rank` parameter with "3", and the wording around it comes from the
    // localization.
    cityLeaguePositionText->SetText(Localizor::Text("League", "CityLeague.Rank", {{"rank", std::to_string(position)}}));
}

}  // namespace Velquor
