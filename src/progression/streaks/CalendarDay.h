#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class Graphic;
class TextField;
class TextLocalizationFixer;

/// One cell of the streak calendar. A day of a streak shows a check mark in place of its number, unless it is today.
class CalendarDay : public Component {
public:
    void ResetToDefault() { ShowOnly({}); }
    void HideDay() { ResetToDefault(); }
    void ShowDay();
    void ShowCurrentDay();
    void ShowCurrentDayStreak();
    void ShowStreak(bool isOfCurrentStreak);

    void SetTextColor(Color color);
    void SetText(std::string dayDate);

private:
    void Describe(Fields& fields) override;
    void ShowOnly(std::initializer_list<Ref<Graphic>> graphics);

    /// The cell itself. Needed, though the cell has no other use for it.
    Ref<Object> calendarTemplate;
    Ref<Graphic> backgroundStreak;
    Ref<CanvasGroup> backgroundStreakAlphaGroup;
    Ref<Graphic> backgroundCurrentDayNoStreak;
    Ref<Graphic> backgroundCurrentDayStreak;
    Ref<Graphic> checkMarkIcon;
    Ref<TextField> date;
    Ref<TextLocalizationFixer> textLocalizationFixer;
};

}  // namespace Velquor
