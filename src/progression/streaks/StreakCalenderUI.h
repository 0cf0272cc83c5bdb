#pragma once

#include "engine/core/DateTime.h"
#include "ui/common/gestures/SwipeDetection.h"

namespace Velquor {

class ButtonUI;
class Calendar;
class LoadingContentUI;
class TextField;

/// The streak popup's calendar: one month at a time, each fetched from the backend.
class StreakCalenderUI : public Component {
public:
    /// Goes to the learner's present month, without loading it.
    void Initialize();
    Task<> UpdateCalendar();

    void MoveToPreviousMonth() { MoveByMonths(-1); }
    void MoveToNextMonth() { MoveByMonths(1); }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void MoveByMonths(int count);
    void HandleOnSwipe(const SwipeDetection::SwipeData& swipeData);
    void SetWeekDays();
    void SetMonthAndYear();

    Ref<Calendar> calendar;
    Ref<ButtonUI> previousMonthButton;
    Ref<ButtonUI> nextMonthButton;
    Ref<TextField> month;
    Ref<TextField> year;
    /// Monday first.
    std::vector<Ref<TextField>> weekdays;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<SwipeDetection> swipeDetection;

    /// Within the month that shows.
    DateTime _currentDate;
};

}  // namespace Velquor
