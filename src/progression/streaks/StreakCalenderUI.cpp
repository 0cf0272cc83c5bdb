/*
 * Steps through the months and shows the streak days that the backend returns for each. Buttons
 * and swipes both end in MoveByMonths, which shifts _currentDate and starts UpdateCalendar.
 * Initialize has to come before that, since it sets the date and creates the cells. Several
 * requests can be under way together, and only a reply that matches _currentDate is shown.
 */
#include "progression/streaks/StreakCalenderUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "engine/text/TextField.h"
#include "progression/streaks/Calendar.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/audio/SpatialAudioSource.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "services/localization/TimeHelper.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(StreakCalenderUI);

void StreakCalenderUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, calendar, previousMonthButton, nextMonthButton, month, year, monthLocalizationFixer,
                yearLocalizationFixer, weekdaysOfCalendar, weekdays, loadingContentUI, swipeDetection, audioSource);
    fields.SetMissingText("CityHomeCalenderUI is missing required references");
}

void StreakCalenderUI::Created() {
    // This renews only the weekday letters. The month's name and the year are set with the next
    // UpdateCalendar.
    Listen(LocalizationManager::OnOriginLanguageChanged, &StreakCalenderUI::SetWeekDays);
    Listen(previousMonthButton->OnButtonClicked, &StreakCalenderUI::MoveToPreviousMonth);
    Listen(nextMonthButton->OnButtonClicked, &StreakCalenderUI::MoveToNextMonth);
    Listen(swipeDetection->OnSwipe, &StreakCalenderUI::HandleOnSwipe);
}

void StreakCalenderUI::Initialize() {
    _currentDate = TimeHelper::GetCurrentTime();
    SetWeekDays();
    calendar->CreateCalendarDays();
}

Task<> StreakCalenderUI::UpdateCalendar() {
    loadingContentUI->SetLoading(true);
    // Comes before the request, so the heading follows a click at once while the days are still
    // loading.
    SetMonthAndYear();
    const auto response = co_await GameManager::Instance->NetworkManager->GetMonthlyStreaks({_currentDate}).Start();
    // The learner may have moved on during the request. If _currentDate went from 15 May to 15
    // June, the reply for May is dropped and the loading state stays on until the one for June
    // ends it. The dates are compared with their day, so the reply has to return the date that was
    // sent. An error leaves the loading state on as well.
    if (response.HasError() || response.Body.RequestedMonth.Date() != _currentDate.Date()) co_return;
    calendar->SetCalenderDays(_currentDate, response.Body.StreakDates);
    loadingContentUI->SetLoading(false);
}

void StreakCalenderUI::MoveByMonths(int count) {
    _currentDate = _currentDate.AddMonths(count);
    GameManager::Instance->AnalyticsManager->TriggerStreakDetailsCalendarSwitchedMonth();
    // Not awaited, so quick clicks can start overlapping requests. UpdateCalendar sorts out their
    // replies.
    UpdateCalendar();
}

void StreakCalenderUI::HandleOnSwipe(const SwipeDetection::SwipeData& swipeData) {
    if (!swipeData.IsHorizontal()) return;
    // A swipe to the right goes back in time. Both directions take the same path as the buttons,
    // so they count in the analytics too.
    swipeData.IsRight() ? MoveToPreviousMonth() : MoveToNextMonth();
    GameManager::Instance->AudioManager->PlaySwipe();
}

void StreakCalenderUI::SetWeekDays() {
    for (int number = 0; const Ref<TextField>& weekday : weekdays) {
        // The number is raised before its use, so the keys start at 1: the first field, Monday,
        // gets Weekday.SingleLetter.1.
        weekday->SetText(Localizor::Text("Misc", fmt::format("Weekday.SingleLetter.{}", ++number)));
        // A weekday without a fixer is accepted here, whereas those of the month and the year are
        // required fields.
        if (const Ref<TextLocalizationFixer> fixer = weekday->Self()->Find<TextLocalizationFixer>()) fixer->Fix();
    }
}

void StreakCalenderUI::SetMonthAndYear() {
    // The culture serves only the year. The month's name is a localized text found by number, such
    // as Months.3 for March.
    const Culture& culture = Culture::Of(GameManager::Instance->PreferencesManager->GetSelectedOriginLanguage());
    year->SetText(_currentDate.Format("yyyy", culture));
    yearLocalizationFixer->Fix();
    month->SetText(Localizor::Text("Misc", fmt::format("Months.{}", _currentDate.Month())));
    monthLocalizationFixer->Fix();
}

}  // namespace Velquor
