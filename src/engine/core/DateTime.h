#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"
#include "engine/core/Enum.h"
#include "engine/core/TimeSpan.h"

namespace Velquor {

VQ_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A date and a time of day as a calendar and a clock show them, in the years 1 to 9999; arithmetic stops at those
/// ends. It belongs to no time zone: a value only remembers whether it is UTC so as to be written with a "Z", and
/// comparisons ignore that.
class DateTime {
public:
    /// Midnight on 1 January of the year 1.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Both read `WallClock`.
    static DateTime UtcNow();
    static DateTime Now();

    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    /// Reads ISO 8601, with or without a time of day. The written hour is kept, whatever offset follows it.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    Velquor::DayOfWeek DayOfWeek() const;
    /// From 1.
    int DayOfYear() const;
    int IsoWeek() const;
    /// The same day at midnight.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TICKS_PER_DAY); }
    /// Steps of 100 ns since the year 1 began.
    int64_t Ticks() const { return _ticks; }

    bool IsUtc() const { return _isUtc; }
    /// The same reading, marked as UTC.
    DateTime AsUtc() const;
    /// Takes the reading as UTC and adds the present offset of `WallClock`.
    DateTime ToLocalTime() const;
    /// Both take the reading as UTC.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const;

    /// "2024-01-05T09:30:00", then any fraction of a second, then "Z" for UTC.
    std::string ToIso8601() const;
    /// Knows yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, fff and "/" for the culture's date
    /// separator. A backslash quotes the next character, and "%" is dropped: "%d" is the day alone.
    std::string Format(std::string_view pattern, const Culture& culture = Culture::Invariant()) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    bool _isUtc = false;
};

std::ostream& operator<<(std::ostream& stream, DateTime value);

}  // namespace Velquor
