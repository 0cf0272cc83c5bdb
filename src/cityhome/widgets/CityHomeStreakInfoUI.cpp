/*
 * Shows the streak's count and chooses among three looks of the icon whenever an overview arrives.
 */
#include "cityhome/widgets/CityHomeStreakInfoUI.h"

#include "cityhome/CityHomeState.h"
#include "cityhome/widgets/CityHomeStreakIconUI.h"
#include "engine/text/TextField.h"

namespace Velquor {

VQ_REGISTER(CityHomeStreakInfoUI);

void CityHomeStreakInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, streakCounterLabel, streakIconUI);
}

void CityHomeStreakInfoUI::Created() {
    CityHomeWidgetUI::Created();
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete,
           [this](const GameMenuCityHomeOverviewResponseDto& overview) { ShowStreak(overview.StreakInfo); });
}

void CityHomeStreakInfoUI::ShowStreak(const StreakInfoDto& streak) {
    streakCounterLabel->SetText(std::to_string(streak.StreakCounter));
    // The count is tested first, so at 0 the icon is inactive even if `ExpiresToday` is set. A
    // count of 5 gets the expiring look on its last day and the plain active one before.
    if (streak.StreakCounter <= 0) {
        streakIconUI->SetInactive();
    } else if (streak.ExpiresToday) {
        streakIconUI->SetActiveExpiring();
    } else {
        streakIconUI->SetActive();
    }
}

}  // namespace Velquor
