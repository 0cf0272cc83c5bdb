/*
 * Turns the optional progress stats of an overview into formatted labels, and reveals them once
 * there are some.
 */
#include "cityhome/widgets/CityHomeProgressStatsUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "cityhome/CityHomeState.h"
#include "engine/text/TextField.h"
#include "profile/statistics/GraphUI.h"
#include "services/localization/TextFormatHelper.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {

VQ_REGISTER(CityHomeProgressStatsUI);

void CityHomeProgressStatsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, content, totalPointsLabel, vornsCompletedLabel, timeIntervalLabel, graphUI);
}

void CityHomeProgressStatsUI::Created() {
    CityHomeWidgetUI::Created();
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete, [this](const GameMenuCityHomeOverviewResponseDto& overview) {
        // An overview without stats changes nothing: the content stays as hidden or as filled as
        // it was.
        if (overview.ProgressStats) ShowStats(*overview.ProgressStats);
    });
}

void CityHomeProgressStatsUI::ShowStats(const ProgressStatsDto& stats) {
    // Read anew on each call, so a changed origin language shows in the interval from the next
    // stats on.
    const std::string language = GameManager::Instance->PreferencesManager->GetSelectedOriginLanguage();
    totalPointsLabel->SetText(TextFormatHelper::FormatScore(stats.Points));
    vornsCompletedLabel->SetText(TextFormatHelper::FormatVornsCompleted(stats.Vorns));
    timeIntervalLabel->SetText(TextFormatHelper::FormatTimeInterval(stats.StartInterval, stats.EndInterval, language));
    // Comes last, so that the labels already hold their new text when the content appears.
    content->SetActive(true);
}

}  // namespace Velquor
