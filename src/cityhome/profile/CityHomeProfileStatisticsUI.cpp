/*
 * Loads the statistics for one time interval and shows them as totals and a graph. Showing the
 * profile starts the first load with the interval from the preferences, and picking another one
 * stores it there and loads again. Both paths go through `LoadStatistics`, whose task is kept in
 * `_load` so that a newer request can stop it. The last good reply stays in `_statisticsData`,
 * from which a language change redraws the texts without a request.
 */
#include "cityhome/profile/CityHomeProfileStatisticsUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/profile/CityHomeProfileUI.h"
#include "engine/text/TextField.h"
#include "profile/statistics/GraphUI.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextFormatHelper.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {
namespace {

GraphUI::LabelType GetLabelTypeForInterval(StatisticsTimeInterval interval) {
    switch (interval) {
        case StatisticsTimeInterval::LastSevenDays: return GraphUI::LabelType::DayOfWeek;
        case StatisticsTimeInterval::LastThirtyDays: return GraphUI::LabelType::CalendarWeek;
        case StatisticsTimeInterval::LastYear: return GraphUI::LabelType::Month;
        case StatisticsTimeInterval::AllTime: return GraphUI::LabelType::Year;
    }
    // Reached only by a value outside the four cases, such as a number cast to the enum.
    return GraphUI::LabelType::Date;
}

}  // namespace

VQ_REGISTER(CityHomeProfileStatisticsUI);

void CityHomeProfileStatisticsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, profileStatisticsLoadingContentUI, vornsTotalLabel, pointsTotalLabel, spokenTimeTotalLabel,
                playtimeTotalLabel, intervalSelectorUI, graphUI);
}

void CityHomeProfileStatisticsUI::Created() {
    Listen(CityHomeProfileUI::OnShowProfileUI, &CityHomeProfileStatisticsUI::OnShowProfileUI);
    Listen(intervalSelectorUI->OnItemSelected, &CityHomeProfileStatisticsUI::OnIntervalItemSelected);
    Listen(LocalizationManager::OnOriginLanguageChanged, &CityHomeProfileStatisticsUI::UpdateProfileStatistics);
}

void CityHomeProfileStatisticsUI::OnShowProfileUI() {
    // One stored reply is enough for later shows. A failed load stores nothing, so if there is
    // none yet, the next show asks again.
    if (_statisticsData) return;
    const StatisticsTimeInterval interval = GameManager::Instance->PreferencesManager->GetProfileStatsInterval();
    // The option values are the enum's numbers, and `OnIntervalItemSelected` casts them back.
    intervalSelectorUI->SetSelectedOption(static_cast<int>(interval));
    _load = LoadStatistics(interval);
}

void CityHomeProfileStatisticsUI::OnIntervalItemSelected(const ValueSelectorIntUI::SelectionOption& option) {
    const auto interval = static_cast<StatisticsTimeInterval>(option.value);
    GameManager::Instance->PreferencesManager->SetProfileStatsInterval(interval);
    _load = LoadStatistics(interval);
}

Task<> CityHomeProfileStatisticsUI::LoadStatistics(StatisticsTimeInterval interval) {
    _load.Stop();  // A late reply to an earlier pick must not show under this one.
    profileStatisticsLoadingContentUI->SetLoading(true);
    const auto response =
        co_await GameManager::Instance->NetworkManager->GetCityHomeProfileStatisticsForTime({interval}).Start();
    if (response.HasError()) co_return;
    _statisticsData = response.Body;
    UpdateProfileStatistics();
    profileStatisticsLoadingContentUI->SetLoading(false);
}

void CityHomeProfileStatisticsUI::UpdateProfileStatistics() {
    // A language change can come before the first reply.
    if (!_statisticsData) return;
    pointsTotalLabel->SetText(TextFormatHelper::FormatScore(_statisticsData->PointsTotal));
    vornsTotalLabel->SetText(TextFormatHelper::FormatVornsCompleted(_statisticsData->VornsTotal));
    playtimeTotalLabel->SetText(TextFormatHelper::FormatPlaytime(_statisticsData->PlaytimeSecondsTotal));
    spokenTimeTotalLabel->SetText(TextFormatHelper::FormatPlaytime(_statisticsData->SpokenTimeSecondsTotal));
    // The labels follow the interval named in the reply, not the selector's current choice, so
    // they fit the data points they belong to. A reply for `LastYear` gets month labels.
    graphUI->Initialize(_statisticsData->DataPoints, GetLabelTypeForInterval(_statisticsData->TimeInterval));
}

}  // namespace Velquor
