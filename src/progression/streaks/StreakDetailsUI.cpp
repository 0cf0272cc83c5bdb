/*
 * Fills the streak popup from one request and keeps what it shows for a while. Each opening
 * reaches Shown through the base class, and NeedsDataRefresh decides there whether to ask the
 * backend again. A refresh writes the counter, the record and the bonus, and then has the calendar
 * load its month. The calendar must have been initialized by then, which FirstFrame takes care of.
 */
#include "progression/streaks/StreakDetailsUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/widgets/CityHomeStreakIconUI.h"
#include "engine/text/TextField.h"
#include "progression/streaks/StreakCalenderUI.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/animation/LoadingContentUI.h"

namespace Velquor {
namespace {

std::string DaysText(int count) {
    // Only a count of 1 takes the singular, so 0 uses the plural text.
    const char* key = count == 1 ? "streak_details.streak_day" : "streak_details.streak_days";
    return Localizor::Text("Streak", key, {{"numberOf", std::to_string(count)}});
}

std::string BonusText(float bonusFraction) {
    // Rounded to whole percent, with halves going away from zero: 0.125 becomes 12.5 and then 13%.
    const std::string percentage = fmt::format("{}%", std::lround(bonusFraction * 100));
    return Localizor::Text("Streak", "streak_details.streak_modifier", {{"modifier", percentage}});
}

}  // namespace

VQ_REGISTER(StreakDetailsUI);

void StreakDetailsUI::Describe(Fields& fields) {
    StreakPopupUI::Describe(fields);
    VQ_REQUIRED(fields, streakCounter, streakRecord, streakScoreModifier, streakScoreModifierIconActive,
                streakScoreModifierIconInactive, activeStreakIcon, loadingContentUI, streakCalenderUI);
    fields.SetMissingText("CityHomeStreakDetailsUI is missing required references");
}

void StreakDetailsUI::Created() {
    StreakPopupUI::Created();
    // The change only leaves a mark, and Shown acts on it at the next opening.
    Listen(LocalizationManager::OnOriginLanguageChanged, [this] { _languageChanged = true; });
}

void StreakDetailsUI::FirstFrame() {
    // Kept out of Shown, because each further Initialize would add another set of cells and take
    // the calendar back to the present month.
    streakCalenderUI->Initialize();
}

void StreakDetailsUI::Shown() {
    if (NeedsDataRefresh()) UpdateStreakDetailsUI();
}

bool StreakDetailsUI::NeedsDataRefresh() const {
    // The test for an empty time comes first, so that the subtraction is reached only when there
    // is a time to read.
    return !_lastUpdatedTime || Clock::RealTime() - *_lastUpdatedTime > REFRESH_DATA_INTERVAL || _languageChanged;
}

Task<> StreakDetailsUI::UpdateStreakDetailsUI() {
    loadingContentUI->SetLoadingInstant(true);
    // Cleared before the request and not after it. A change of language while the reply is on its
    // way then sets the mark again, and the next opening refreshes once more.
    _languageChanged = false;
    const auto response = co_await GameManager::Instance->NetworkManager->GetStreakDetails({}).Start();
    if (response.HasError()) {
        // Without a time the next opening tries again, even within the interval. Until then the
        // loading state stays on.
        _lastUpdatedTime.reset();
        co_return;
    }
    _lastUpdatedTime = Clock::RealTime();
    UpdateCurrentStreak(response.Body.StreakInfo);
    streakRecord->SetText(DaysText(response.Body.StreakRecord));
    UpdateStreakScoreModifier(response.Body.StreakBonusPointsFraction);
    loadingContentUI->SetLoading(false);
    // Not awaited: the details are already visible while the calendar loads its month under a
    // loading state of its own.
    streakCalenderUI->UpdateCalendar();
}

void StreakDetailsUI::UpdateCurrentStreak(const StreakInfoDto& currentStreak) {
    streakCounter->SetText(DaysText(currentStreak.StreakCounter));
    // A count of 0 or less means no streak, so ExpiresToday is not looked at.
    if (currentStreak.StreakCounter <= 0) return activeStreakIcon->SetInactive();
    currentStreak.ExpiresToday ? activeStreakIcon->SetActiveExpiring() : activeStreakIcon->SetActive();
}

void StreakDetailsUI::UpdateStreakScoreModifier(float bonusFraction) {
    // One flag drives the text and both icons, so they agree. A fraction of 0 shows the general
    // hint and the inactive icon.
    const bool hasBonus = bonusFraction > 0;
    streakScoreModifier->SetText(hasBonus ? BonusText(bonusFraction)
                                          : Localizor::Text("Streak", "streak_details.streak_progression_info"));
    streakScoreModifierIconActive->SetActive(hasBonus);
    streakScoreModifierIconInactive->SetActive(!hasBonus);
}

}  // namespace Velquor
