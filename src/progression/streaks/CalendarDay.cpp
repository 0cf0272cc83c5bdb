/*
 * Switches a calendar cell between its looks by enabling some of its graphics and disabling the
 * others. Each look passes the full set it needs to ShowOnly, so nothing remains of the look
 * before and a cell can be reused for another date. The text and its colour are set separately and
 * do not decide whether the number is visible.
 */
#include "progression/streaks/CalendarDay.h"

#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {
namespace {

constexpr float PAST_STREAK_ALPHA = 0.9f;

}  // namespace

VQ_REGISTER(CalendarDay);

void CalendarDay::Describe(Fields& fields) {
    VQ_REQUIRED(fields, calendarTemplate, backgroundStreak, backgroundStreakAlphaGroup, backgroundCurrentDayNoStreak,
                backgroundCurrentDayStreak, checkMarkIcon, date, textLocalizationFixer);
    fields.SetMissingText("CalenderDay is missing required references");
}

void CalendarDay::ShowDay() {
    ShowOnly({date});
}

void CalendarDay::ShowCurrentDay() {
    ShowOnly({date, backgroundCurrentDayNoStreak});
}

void CalendarDay::ShowCurrentDayStreak() {
    ShowOnly({date, backgroundCurrentDayStreak});
}

void CalendarDay::ShowStreak(bool isOfCurrentStreak) {
    ShowOnly({backgroundStreak, checkMarkIcon});
    // Set on each call because cells are reused: a day of an earlier streak leaves 0.9 behind,
    // which a day of the current streak has to raise to 1 again.
    backgroundStreakAlphaGroup->SetAlpha(isOfCurrentStreak ? 1 : PAST_STREAK_ALPHA);
}

void CalendarDay::SetTextColor(Color color) {
    date->SetColor(color);
}

void CalendarDay::SetText(std::string dayDate) {
    date->SetText(std::move(dayDate));
    // Runs after SetText so that it meets the new text.
    textLocalizationFixer->Fix();
}

void CalendarDay::ShowOnly(std::initializer_list<Ref<Graphic>> graphics) {
    // A graphic added for a new look has to be listed here too, or no look would switch it on or
    // off.
    const Ref<Graphic> all[] = {date, backgroundStreak, checkMarkIcon, backgroundCurrentDayNoStreak,
                                backgroundCurrentDayStreak};
    // An empty list disables all of them, which is how ResetToDefault blanks the cell.
    for (const Ref<Graphic>& graphic : all) graphic->SetEnabled(std::ranges::count(graphics, graphic) > 0);
}

}  // namespace Velquor
