/*
 * Compares formatted numbers, durations, dates and times with the exact texts a player would read,
 * in tables of pairs. The culture is fixed to English, so results do not depend on the machine;
 * cases for other languages pass their own. The last test starts the managers and replaces the
 * clock.
 */
#include "app/managers/ProfileManager.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "services/localization/TextFormatHelper.h"
#include "services/localization/TimeHelper.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

using namespace TextFormatHelper;
using namespace TimeHelper;

class FormattingTest : public AppTest {
protected:
    FormattingTest() { Culture::SetCurrent("en"); }

    /// Pairs of what was written and what should have been. Units cling to their numbers by a no-break space.
    static void ExpectTexts(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [text, expected] : cases) EXPECT_EQ(Strings::Replace(text, "\u00A0", " "), expected);
    }
};

TEST_F(FormattingTest, NumbersAndDurations) {
    // Halves in minutes and words go to the even neighbour: 90 s and 150 s both give 2 min, and
    // 82.5 gives 82 but 83.5 gives 84. Ratings are cut, not rounded. The unit is chosen before
    // rounding, hence 1000K for 999,999.
    ExpectTexts({{FormatScore(999), "999"},
                 {FormatScore(1250), "1.3K"},
                 {FormatScore(999'999), "1000K"},
                 {FormatScore(1'000'000), "1M"},
                 {FormatVornsCompleted(2'000'000), "2000K"},
                 {FormatPlaytime(59), "59 s"},
                 {FormatPlaytime(89), "1 min"},
                 {FormatPlaytime(90), "2 min"},
                 {FormatPlaytime(150), "2 min"},
                 {FormatPlaytime(5400), "1.5 h"},
                 {FormatPlaytime(86'400), "1 d"},
                 {FormatRating(0.876f), "87"},
                 {FormatResponseDelay(1), "1.0 s"},
                 {FormatWordsPerMinute(82.5f), "82"},
                 {FormatWordsPerMinute(83.5f), "84"},
                 {GetLanguageNameLocalized("es", true), "Spanish"},
                 {GetLanguageNameLocalized("es", std::optional<LanguageGameDto>()), "spanish"}});
}

TEST_F(FormattingTest, DatesAndClockTimes) {
    const DateTime day(2024, 1, 5);
    const auto clock = [&](double hours, TimeSystem system) {
        // Takes off the two hours that the offset adds again, so cases are written in local time:
        // 0.25 becomes 22:15 of the day before and is shown as 12:15 AM.
        return GetTimeTextForTimeSystem(day.AddHours(hours - 2), system, 2);
    };
    // The short date leaves out the year when both dates share it, or when the last argument is
    // false.
    ExpectTexts({{clock(0.25, TimeSystem::TwelveHour), "12:15 AM"},
                 {clock(12.5, TimeSystem::TwelveHour), "12:30 PM"},
                 {clock(13, TimeSystem::TwelveHour), "1:00 PM"},
                 {clock(9, TimeSystem::TwentyFourHour), "09:00"},
                 {FormatTimeInterval({2024, 3, 3}, {2024, 3, 9}, "en"), "Mar 3 - 9"},
                 {FormatTimeInterval({2024, 2, 28}, {2024, 3, 2}, "en"), "Feb 28 - Mar 2"},
                 {FormatDateToSpecificShortForm(day, day), "01/05"},
                 {FormatDateToSpecificShortForm(day, day.AddYears(1), Culture::Of("de")), "05.01.24"},
                 {FormatDateToSpecificShortForm(day, day.AddYears(1), Culture::Of("es"), false), "05/01"},
                 {GetWeekdayShortString(DayOfWeek::Sunday, "ar"), "أحد"},
                 {GetWeekdayShortString(DayOfWeek::Monday, "en"), "Mon"}});
    // This is a Sunday, the last day when Monday counts as 0.
    EXPECT_EQ(GetDayOfWeekStartWithMonday({2024, 1, 7}), 6);
}

TEST_F(FormattingTest, TheProfilesTimeZoneReplacesTheDevices) {
    StartManagers();
    WallClock::SetSource([] { return WallClock::Reading{.utcOffsetSeconds = -(9 * 3600 + 1800)}; });
    // Nine and a half hours behind is cut towards zero, to -9 and not -10.
    EXPECT_EQ(GetTimeZoneOffset(), -9);
    Game().ProfileManager->SetProfile(ProfileInfoDto{.TimeZoneOffset = 3});
    // The replaced clock stands at midnight, so the hour shown is the profile's offset itself.
    EXPECT_EQ(GetCurrentTime().Hour(), 3);
}

}  // namespace
}  // namespace Velquor
