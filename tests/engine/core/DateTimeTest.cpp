/*
 * Checks parsing, calendar arithmetic, the clock and culture-dependent formatting of DateTime.
 * Dates are compared through their ISO 8601 text or with a DateTime built from parts. The clock
 * test replaces the global WallClock source and puts it back at its end.
 */
#include "engine/core/DateTime.h"

#include "engine/core/WallClock.h"

namespace Velquor {
namespace {

TEST(DateTime, Iso8601KeepsTheWrittenHour) {
    // An offset is dropped without moving the hour, while Z or a zero offset is kept as Z.
    // Trailing zeros of a fraction go, and digits past the seventh are cut: rounding the last case
    // up would leave the year 9999.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-01-05", "2024-01-05T00:00:00"},
        {"2024-01-05 09:30", "2024-01-05T09:30:00"},
        {"2024-01-05T09:30:07.250Z", "2024-01-05T09:30:07.25Z"},
        {"2024-01-05T23:30:00-08:00", "2024-01-05T23:30:00"},
        {"2024-01-05T23:30:00+0000", "2024-01-05T23:30:00Z"},
        {"9999-12-31T23:59:59.999999999", "9999-12-31T23:59:59.9999999"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToIso8601(), written);

    // Refused are days, months, years and hours that do not exist, missing padding, an hour
    // without minutes, a point without digits, trailing text and a one-digit offset.
    for (const char* text : {"", "2023-02-29", "0000-01-01", "2024-13-01", "2024-1-5", "2024-01-05T24:00",
                             "2024-01-05T09", "2024-01-05T09:30:00.", "2024-01-05T09:30Zx", "2024-01-05T09:30+1"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, FollowsTheCalendar) {
    const DateTime evening(2024, 1, 31, 18, 5);
    // A day the target month lacks becomes its last: 31 January gives 29 February in a leap year,
    // and 30 November two months back.
    EXPECT_EQ(evening.AddMonths(1), DateTime(2024, 2, 29, 18, 5));
    EXPECT_EQ(evening.AddMonths(-2), DateTime(2023, 11, 30, 18, 5));
    EXPECT_EQ(evening.AddDays(1).Date(), DateTime(2024, 2, 1));
    EXPECT_EQ(evening.DayOfWeek(), DayOfWeek::Wednesday);
    // ISO weeks belong to the year of their Thursday, so 3 January 2021 is still in week 53 and 30
    // December 2024 already in week 1.
    EXPECT_EQ(DateTime(2021, 1, 3).IsoWeek(), 53);
    EXPECT_EQ(DateTime(2024, 12, 30).IsoWeek(), 1);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);

    const TimeSpan back = DateTime(2024, 1, 30, 16) - evening;
    // The span is minus 1 day, 2 hours and 5 minutes, and each part carries the sign.
    EXPECT_EQ(std::tuple(back.Days(), back.Hours(), back.Minutes()), std::tuple(-1, -2, -5));
}

TEST(DateTime, ArithmeticStopsAtTheEnds) {
    EXPECT_EQ(DateTime().AddHours(-5), DateTime());
    // Far beyond an integer's range, so the amount has to be limited before it is converted.
    EXPECT_EQ(DateTime().AddDays(1e300).Year(), 9999);
    EXPECT_EQ(DateTime().AddMonths(std::numeric_limits<int>::max()).Year(), 9999);
}

TEST(DateTime, NowReadsTheWallClock) {
    // Milliseconds since the Unix epoch, then the local offset in seconds: 19800 is 5:30, which
    // turns 22:13 into 03:43 of the next day.
    WallClock::SetSource([] { return WallClock::Reading{1'700'000'000'500, 5 * 3600 + 1800}; });
    EXPECT_EQ(DateTime::UtcNow().ToIso8601(), "2023-11-14T22:13:20.5Z");
    EXPECT_EQ(DateTime::Now().ToIso8601(), "2023-11-15T03:43:20.5");
    EXPECT_EQ(DateTime::UtcNow().ToUnixSeconds(), 1'700'000'000);
    // The source is global and would otherwise stop the clock for later tests.
    WallClock::SetSource({});
}

TEST(DateTime, FormatsInACulture) {
    const DateTime date(2024, 1, 7, 0, 4);
    // Midnight is 12 on the twelve-hour clock, and the backslash makes the last h a plain letter.
    EXPECT_EQ(date.Format("ddd MMM d yyyy, h:mm \\h"), "Sun Jan 7 2024, 12:04 h");
    // The slash stands for the culture's own date separator, a point in German.
    EXPECT_EQ(date.Format("dd/MM/yy", Culture::Of("de")), "07.01.24");
    EXPECT_EQ(date.Format("%d MMM", Culture::Of("es")), "7 ene");
}

TEST(Culture, KnowsTheShortDate) {
    // An unknown language does not fail but gets the pattern in the last case.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en", "M/d/yyyy", "/"}, {"ar", "d/M/yyyy", "/"}, {"ja", "yyyy/M/d", "/"},
        {"nl", "d-M-yyyy", "-"}, {"th", "d/M/yyyy", "/"}, {"no such language", "MM/dd/yyyy", "/"},
    };
    for (const auto& [code, pattern, separator] : cases) {
        EXPECT_EQ(Culture::Of(code).ShortDatePattern, pattern) << code;
        EXPECT_EQ(Culture::Of(code).DateSeparator, separator) << code;
    }
}

}  // namespace
}  // namespace Velquor
