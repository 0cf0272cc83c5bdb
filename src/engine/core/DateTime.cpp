#include "engine/core/DateTime.h"

#include <ostream>

#include "engine/core/WallClock.h"

namespace Velquor {
namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr int MONTHS_PER_YEAR = 12;
constexpr int DAYS_PER_WEEK = 7;
constexpr int FRACTION_DIGITS = 7;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;

constexpr int64_t TicksAt(chrono::sys_days day) {
    return (day - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY;
}

constexpr int64_t UNIX_EPOCH_TICKS = TicksAt(chrono::sys_days());
constexpr int64_t MAX_TICKS = TicksAt(chrono::year(LAST_YEAR + 1) / 1 / 1) - 1;

chrono::sys_days DayAt(int64_t ticks) {
    return FIRST_DAY + chrono::days(ticks / TimeSpan::TICKS_PER_DAY);
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    return within(year, 1, LAST_YEAR) && within(month, 1, MONTHS_PER_YEAR) &&
           within(day, 1, DateTime::DaysInMonth(year, month)) && within(hour, 0, 23) && within(minute, 0, 59) &&
           within(second, 0, 59);
}

/// Takes the pieces of an ISO 8601 text from its front.
class IsoScanner {
public:
    explicit IsoScanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }

    bool Skip(std::string_view anyOf) {
        if (AtEnd() || anyOf.find(_rest.front()) == anyOf.npos) return false;
        _rest.remove_prefix(1);
        return true;
    }

    bool Number(int digits, int& value) {
        value = 0;
        for (; digits > 0 && AtDigit(); --digits) value = value * 10 + TakeDigit();
        return digits == 0;
    }

    bool Fraction(int64_t& ticks) {
        if (!AtDigit()) return false;
        for (int64_t unit = TimeSpan::TICKS_PER_SECOND / 10; AtDigit(); unit /= 10) ticks += TakeDigit() * unit;
        return true;
    }

    /// Skips "+02", "+0200" or "+02:00". `isZero` tells whether it stood for UTC.
    bool Offset(bool& isZero) {
        int hours = 0, minutes = 0;
        if (!Skip("+-") || !Number(2, hours)) return false;
        if ((Skip(":") || !AtEnd()) && !Number(2, minutes)) return false;
        isZero = hours == 0 && minutes == 0;
        return true;
    }

private:
    bool AtDigit() const { return !AtEnd() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
};

std::string FormatField(DateTime date, char symbol, size_t width, const Culture& culture) {
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    const auto named = [width](const auto& shortNames, const auto& names, int index) {
        return (width == 3 ? shortNames : names)[index];
    };
    switch (symbol) {
        case 'y': return padded(width <= 2 ? date.Year() % 100 : date.Year());
        case 'M':
            if (width <= 2) return padded(date.Month());
            return named(culture.ShortMonthNames, culture.MonthNames, date.Month() - 1);
        case 'd':
            if (width <= 2) return padded(date.Day());
            return named(culture.ShortWeekdayNames, culture.WeekdayNames, static_cast<int>(date.DayOfWeek()));
        case 'H': return padded(date.Hour());
        case 'h': return padded((date.Hour() + 11) % 12 + 1);
        case 'm': return padded(date.Minute());
        case 's': return padded(date.Second());
        case 'f':
            return fmt::format("{:0{}}", date.Ticks() % TimeSpan::TICKS_PER_SECOND, FRACTION_DIGITS).substr(0, width);
        case '/': return culture.DateSeparator;
        case '%': return {};
        default: return std::string(width, symbol);
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) {
        throw std::out_of_range(fmt::format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    _ticks = TicksAt(chrono::year(year) / month / day) + hour * TimeSpan::TICKS_PER_HOUR +
             minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND;
}

DateTime DateTime::UtcNow() {
    return FromUnixMilliseconds(WallClock::UnixMilliseconds());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t LIMIT = MAX_TICKS / TimeSpan::TICKS_PER_MILLISECOND;
    const int64_t sinceEpoch = std::clamp(milliseconds, -LIMIT, LIMIT) * TimeSpan::TICKS_PER_MILLISECOND;
    return DateTime().AsUtc() + TimeSpan::FromTicks(UNIX_EPOCH_TICKS + sinceEpoch);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    IsoScanner scan(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    bool isUtc = false;
    if (!scan.Number(4, year) || !scan.Skip("-") || !scan.Number(2, month) || !scan.Skip("-") || !scan.Number(2, day)) {
        return std::nullopt;
    }
    if (scan.Skip("Tt ")) {
        if (!scan.Number(2, hour) || !scan.Skip(":") || !scan.Number(2, minute)) return std::nullopt;
        if (scan.Skip(":") && !scan.Number(2, second)) return std::nullopt;
        if (scan.Skip(".,") && !scan.Fraction(fraction)) return std::nullopt;
        isUtc = scan.Skip("Zz");
        if (!isUtc && !scan.AtEnd() && !scan.Offset(isUtc)) return std::nullopt;
    }
    if (!scan.AtEnd() || !Exists(year, month, day, hour, minute, second)) return std::nullopt;

    const DateTime value = DateTime(year, month, day, hour, minute, second) + TimeSpan::FromTicks(fraction);
    return isUtc ? value.AsUtc() : value;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayAt(_ticks)).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(chrono::year_month_day(DayAt(_ticks)).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(chrono::year_month_day(DayAt(_ticks)).day());
}

DayOfWeek DateTime::DayOfWeek() const {
    return static_cast<Velquor::DayOfWeek>(chrono::weekday(DayAt(_ticks)).c_encoding());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::IsoWeek() const {
    // A week belongs to the year of its Thursday.
    const int weekday = chrono::weekday(DayAt(_ticks)).iso_encoding();
    const DateTime thursday = AddDays(static_cast<int>(chrono::Thursday.iso_encoding()) - weekday);
    return (thursday.DayOfYear() - 1) / DAYS_PER_WEEK + 1;
}

DateTime DateTime::AsUtc() const {
    DateTime marked = *this;
    marked._isUtc = true;
    return marked;
}

DateTime DateTime::ToLocalTime() const {
    DateTime local = AddSeconds(WallClock::UtcOffsetSeconds());
    local._isUtc = false;
    return local;
}

int64_t DateTime::ToUnixSeconds() const {
    return _ticks / TimeSpan::TICKS_PER_SECOND - UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_SECOND;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return _ticks / TimeSpan::TICKS_PER_MILLISECOND - UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_MILLISECOND;
}

DateTime DateTime::AddMonths(int count) const {
    const int64_t wanted = int64_t{Year() - 1} * MONTHS_PER_YEAR + Month() - 1 + count;
    const auto months = static_cast<int>(std::clamp<int64_t>(wanted, 0, LAST_YEAR * MONTHS_PER_YEAR - 1));
    const int year = months / MONTHS_PER_YEAR + 1;
    const int month = months % MONTHS_PER_YEAR + 1;
    return *this + (DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) - Date());
}

DateTime DateTime::AddYears(int count) const {
    return AddMonths(std::clamp(count, -LAST_YEAR, LAST_YEAR) * MONTHS_PER_YEAR);
}

std::string DateTime::ToIso8601() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const int64_t fraction = _ticks % TimeSpan::TICKS_PER_SECOND) {
        text += fmt::format(".{:0{}}", fraction, FRACTION_DIGITS);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return _isUtc ? text + 'Z' : text;
}

std::string DateTime::Format(std::string_view pattern, const Culture& culture) const {
    std::string text;
    while (!pattern.empty()) {
        const char symbol = pattern.front();
        const bool quotes = symbol == '\\' && pattern.size() > 1;
        const size_t width = quotes ? 2 : std::min(pattern.find_first_not_of(symbol), pattern.size());
        text += quotes ? std::string(1, pattern[1]) : FormatField(*this, symbol, width, culture);
        pattern.remove_prefix(width);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum = *this;
    sum._ticks += std::clamp(span.Ticks(), -_ticks, MAX_TICKS - _ticks);
    return sum;
}

std::ostream& operator<<(std::ostream& stream, DateTime value) {
    return stream << value.ToIso8601();
}

}  // namespace Velquor
