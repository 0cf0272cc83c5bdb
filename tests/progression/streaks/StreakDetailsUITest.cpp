/*
 * Checks the streak popup, its calendar and the plain streak page: which days are marked, which
 * day counts as today, and when the details are fetched again. `Cells` turns a calendar into one
 * line of text, so a whole month can be compared at once. The popup is opened through the same
 * event as in the app, and the tap counts, delays or edits the replies behind it.
 */
#include "app/managers/ProfileManager.h"
#include "cityhome/CityHomeTest.h"
#include "cityhome/widgets/OpenStreakPageButtonUI.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/text/TextField.h"
#include "progression/streaks/Calendar.h"
#include "progression/streaks/CalendarDay.h"
#include "progression/streaks/StreakCalenderUI.h"
#include "progression/streaks/StreakDetailsUI.h"
#include "progression/streaks/StreakPageUI.h"
#include "progression/summary/rewards/StreakUpdateUI.h"
#include "services/localization/LocalizationManager.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

constexpr const char* DETAILS = "/gameMenu/streakDetails";
constexpr const char* MONTH = "/gameMenu/streaksInMonth";

/// The cells in a line: a number, "x" for a day of a streak and "." for nothing. Today is in brackets, which are
/// square when it is a day of a streak.
std::string Cells(const Component& calendar) {
    std::vector<std::string> cells;
    for (const Ref<CalendarDay>& day : calendar.FindAllInChildren<CalendarDay>()) {
        const auto shows = [&](const char* piece) {
            return day->Self()->FindDeep(piece)->Find<Graphic>()->IsEnabled();
        };
        // The number wins over the check, so a day that shows both reads as its number.
        std::string cell = shows("Date") ? day->FindInChildren<TextField>()->Text() : shows("Check") ? "x" : ".";
        if (shows("Today")) cell = "(" + cell + ")";
        // Today uses one of two pieces, and today in a streak keeps its number, as in "[1]". With
        // both pieces on the cell would read "[(1)]", which no test expects.
        if (shows("StreakToday")) cell = "[" + cell + "]";
        cells.push_back(cell);
    }
    return Strings::Join(cells, " ");
}

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class StreakDetailsUITest : public CityHomeTest {
protected:
    // Hiding first makes the event a new opening, and the second that follows leaves time for a
    // reply.
    void Reopen() {
        The<StreakDetailsUI>().Hide();
        StreakUpdateUI::OnStreakUpdateClicked.Raise();
        RunFor(1);
    }
};

TEST_F(StreakDetailsUITest, TheCalendarMarksTheDaysThatWerePlayedAndDropsTheReplyOfAMonthLeft) {
    EnterHome();
    hand.Tap("TopRow/Streak");
    RunFor(1);
    EXPECT_TRUE(Sees("5 days") && Sees("7 days") && Sees("Your streak adds 20% to every score."));
    // The three leading dots are cells before the first of the month, which falls in the fourth
    // column.
    EXPECT_THAT(Cells(The<Calendar>()), StartsWith(". . . 1 x 3 4 x 6 7 8 x x x x x (14) 15"));

    tap->Delay(MONTH, 1);
    // The button leads from May to June, whose reply is held up. Two drags to the right go back to
    // April, and the vertical drag must not change the month. When the late reply comes in, it
    // must not mark days in April.
    hand.Tap("StreakCalenderUI.nextMonthButton");
    hand.Drag("Calendar/Days", {300, 0});
    hand.Drag("Calendar/Days", {300, 0});
    hand.Drag("Calendar/Days", {0, 200});
    RunFor(3);
    EXPECT_TRUE(Sees("April"));
    EXPECT_THAT(Cells(The<Calendar>()),
                StartsWith(". 1 2 3 4 5 6 7 8 x x x 12 13 14 15 16 x 18 19 20 21 x x x x x x x 29 30 ."));
}

TEST_F(StreakDetailsUITest, TodayIsTheLearnersOwnAlsoAcrossTheEndOfAYear) {
    const Ref<Calendar> calendar = Show("streaks/Calendar")->FindInChildren<Calendar>();
    // The calendar is shown without its popup here, so the test creates the cells itself before
    // the first days are set.
    calendar->CreateCalendarDays();
    // The clock stands at 23:00 UTC on 31 December. With an offset of -8 it is 15:00 on the same
    // day, with 9 it is 08:00 on 1 January.
    WallClock::SetSource([] { return WallClock::Reading{DateTime(2025, 12, 31, 23, 0).ToUnixMilliseconds()}; });
    const auto show = [&](int offset, DateTime month, std::vector<Calendar::StreakDateInfo> streak) {
        Game().ProfileManager->Profile = ProfileInfoDto{.TimeZoneOffset = offset};
        calendar->SetCalenderDays(month, streak);
        return Cells(*calendar);
    };
    const DateTime december(2025, 12, 31), january(2026, 1, 1);
    EXPECT_THAT(show(-8, december, {}), EndsWith("30 (31) . . . . . . . . . . ."));
    EXPECT_THAT(show(9, december, {}), EndsWith("30 31 . . . . . . . . . . ."));
    // A day after the month's end is drawn only when it belongs to the streak: 1 January appears
    // here, but not in the line above. The seven hours added to it make no difference.
    EXPECT_THAT(show(9, december, {{december}, {january.AddHours(7)}}), HasSubstr("30 x [1] . ."));
    EXPECT_THAT(show(9, january, {{december}}), StartsWith(". . x (1) 2"));
    EXPECT_THAT(show(-8, january, {}), StartsWith(". . . 1 2"));
    // Any day may stand for its month. 1 February 2026 is a Sunday, the last column, hence six
    // empty cells.
    EXPECT_THAT(show(0, {2026, 2, 10}, {}), StartsWith(". . . . . . 1 2"));
}

TEST_F(StreakDetailsUITest, ItRefreshesAfterAMinuteAChangeOfLanguageOrAFailure) {
    EnterHome();
    std::vector<bool> changes;
    Listen(StreakDetailsUI::OnShownChanged, [&](bool isShown) { changes.push_back(isShown); });
    Reopen();
    // The popup is already showing, so this adds neither an event nor a request.
    The<StreakDetailsUI>().Show();
    RunFor(55);
    Reopen();
    // The second opening comes about 56 s after the first and reuses the details. The third comes
    // at about 62 s, past the minute, and asks again.
    EXPECT_EQ(CallCount(DETAILS), 1u);
    EXPECT_THAT(changes, testing::ElementsAre(true, false, true));
    RunFor(5);
    Reopen();
    EXPECT_EQ(CallCount(DETAILS), 2u);

    Await(Game().LocalizationManager->SetOriginLanguage("es"));
    // The change of language makes the recent details stale, so the next opening asks at once and
    // meets the refusal.
    Refuse(DETAILS);
    Reopen();
    EXPECT_THAT(shownErrors, testing::ElementsAre(HasSubstr("Error loading streak details")));

    // After the failure the next opening asks again without waiting. A streak of 0 and a record of
    // 1 also cover plural and singular, and a bonus not earned.
    EditReply<StreakDetailsResponseDto>(DETAILS, [](StreakDetailsResponseDto& reply) { reply = {.StreakRecord = 1}; });
    Reopen();
    EXPECT_TRUE(Sees("0 días") && Sees("1 día") && Sees("Mayo"));
    EXPECT_TRUE(Shows("Bonus/NotEarned") && Shows("Summary/Grey"));
}

TEST_F(StreakDetailsUITest, AChangeOfLanguageWhileARefreshIsOnItsWayAsksAgainAtTheNextOpening) {
    EnterHome();
    // Refused three times, the refresh gets its reply after some 14 s.
    tap->Delay(DETAILS, 3);
    StreakUpdateUI::OnStreakUpdateClicked.Raise();
    RunFor(0.5);
    Await(Game().LocalizationManager->SetOriginLanguage("es"));
    // Three refusals and the final reply make four calls, so fewer than four means that the
    // refresh is still under way.
    ASSERT_LT(CallCount(DETAILS), 4u) << "the refresh was over before the language changed";
    RunFor(15);
    const size_t calls = CallCount(DETAILS);

    Reopen();
    // The reply is less than a minute old, but it was asked for before the language changed and so
    // must not be reused.
    EXPECT_EQ(CallCount(DETAILS), calls + 1);
}

TEST_F(StreakDetailsUITest, ThePlainPageOpensOnTheSameRequestsOnceAndStartsAtTheTop) {
    // The content starts at -300, so the position of 0 expected below has to be set by the page
    // itself.
    WriteAsset("templates/StreakPage.xml",
               R"(<Object name="StreakPage" template="ui/PopupSheet" title="Streak/streak_details.title">
        <StreakPageUI closeButton="#Close" scrollContent="#Content"/>
        <Object name="Scroll" height="400"><Object name="Content" pos="0 -300" size="600 900"/></Object></Object>)");
    const Ref<Object> page = Show("StreakPage");
    std::vector<bool> shown;
    Listen(StreakPageUI::OnShownChanged, [&](bool isShown) { shown.push_back(isShown); });
    RunFrames(1);
    EXPECT_FLOAT_EQ(page->FindDeep("Content")->AnchoredPosition().y, 0);

    // Two different events ask for the page, yet it reports a single showing.
    OpenStreakPageButtonUI::OnOpenStreakPageClicked.Raise();
    StreakUpdateUI::OnStreakUpdateClicked.Raise();
    RunFor(1);
    EXPECT_TRUE(page->Find<PopupUI>()->IsShown());
    hand.Tap("StreakPageUI.closeButton");
    RunFor(1);
    EXPECT_FALSE(page->Find<PopupUI>()->IsShown());
    EXPECT_THAT(shown, testing::ElementsAre(true, false));
}

}  // namespace

}  // namespace Velquor
