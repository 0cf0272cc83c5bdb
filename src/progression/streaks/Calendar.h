#pragma once

#include "engine/Engine.h"
#include "records/progress/Streak.h"

namespace Velquor {

class CalendarDay;

/// Six weeks from a Monday, which hold any month.
class Calendar : public Component {
public:
    using StreakDateInfo = MonthlyStreaksResponseDto::StreakDateInfo;

    /// Once, before the first month is set.
    void CreateCalendarDays();
    /// Shows the month of `currentDate`. Of the neighbouring months only the days of a streak show.
    void SetCalenderDays(DateTime currentDate, const std::vector<StreakDateInfo>& streakInfos);

private:
    void Describe(Fields& fields) override;
    void ShowDate(CalendarDay& cell, DateTime day, bool isOfMonth, const StreakDateInfo* streak) const;

    Ref<CalendarDay> calendarDayTemplate;
    Ref<Object> parentTransform;
    Color CurrentDayStreakText;
    Color DefaultText;

    std::vector<Ref<CalendarDay>> _calendarDays;
};

}  // namespace Velquor
