#pragma once

#include "engine/core/DateTime.h"
#include "ui/common/gestures/SwipeDetection.h"

namespace Velquor {

class ButtonUI;
class Calendar;
class LoadingContentUI;
class SpatialAudioSource;
class TextField;
class TextLocalizationFixer;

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
    Ref<TextLocalizationFixer> monthLocalizationFixer;
    Ref<TextLocalizationFixer> yearLocalizationFixer;
    /// The row of weekday letters. Needed, though the calendar only fills the letters.
    Ref<Object> weekdaysOfCalendar;
    /// Monday first, each with a fixer of its own.
    std::vector<Ref<TextField>> weekdays;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<SwipeDetection> swipeDetection;
    /// Needed, though the swipe's sound plays through the audio manager.
    Ref<SpatialAudioSource> audioSource;

    /// Within the month that shows.
    DateTime _currentDate;
};

}  // namespace Velquor
