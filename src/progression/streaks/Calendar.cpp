/*
 * Lays a month out over a fixed set of day cells. CreateCalendarDays has to run once before
 * SetCalenderDays, which fills only the cells it finds; a second run would append another 42.
 * SetCalenderDays walks through dates and cells in step, looks up the streak entry of each date
 * and leaves the choice of look to ShowDate.
 */
#include "progression/streaks/Calendar.h"

#include "progression/streaks/CalendarDay.h"
#include "services/localization/TimeHelper.h"

namespace Velquor {
namespace {

// Six rows of seven. A month of 31 days that starts on a Sunday needs 6 + 31 = 37 cells, more than
// five rows hold.
constexpr int CELL_COUNT = 42;

}  // namespace

VQ_REGISTER(Calendar);

void Calendar::Describe(Fields& fields) {
    VQ_REQUIRED(fields, calendarDayTemplate, parentTransform);
    VQ_FIELDS(fields, CurrentDayStreakText, DefaultText);
}

void Calendar::CreateCalendarDays() {
    for (int index = 0; index < CELL_COUNT; ++index) {
        _calendarDays.push_back(Instantiate(calendarDayTemplate, parentTransform));
        _calendarDays.back()->ResetToDefault();
    }
}

void Calendar::SetCalenderDays(DateTime currentDate, const std::vector<StreakDateInfo>& streakInfos) {
    const DateTime first(currentDate.Year(), currentDate.Month(), 1);
    // Steps back to the Monday on or before the first. If the first is a Thursday, the grid starts
    // 3 days earlier.
    DateTime day = first.AddDays(-TimeHelper::GetDayOfWeekStartWithMonday(first));
    for (const Ref<CalendarDay>& cell : _calendarDays) {
        // The time of day is dropped from each entry, because the cells stand for whole dates.
        const auto streak = std::ranges::find(streakInfos, day, [](const auto& info) { return info.DateTime.Date(); });
        ShowDate(*cell, day, day.Month() == first.Month(), streak == streakInfos.end() ? nullptr : &*streak);
        day = day.AddDays(1);
    }
}

void Calendar::ShowDate(CalendarDay& cell, DateTime day, bool isOfMonth, const StreakDateInfo* streak) const {
    const bool isToday = day == TimeHelper::GetCurrentTime().Date();
    cell.SetText(std::to_string(day.Day()));
    cell.SetTextColor(streak && isToday ? CurrentDayStreakText : DefaultText);
    // The streak is tested before the month. The other way round, streak days of the neighbouring
    // months would be hidden with the rest of their month.
    if (streak) return isToday ? cell.ShowCurrentDayStreak() : cell.ShowStreak(streak->IsOfCurrentStreak);
    if (!isOfMonth) return cell.HideDay();
    isToday ? cell.ShowCurrentDay() : cell.ShowDay();
}

}  // namespace Velquor
