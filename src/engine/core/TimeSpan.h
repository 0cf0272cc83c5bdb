/*
 * Holds a duration as one signed count of ticks, on which arithmetic and comparison work directly.
 * The factories that take a double round and limit it in `Of`. On the way out, a length can be
 * read as clock parts, through `Part`, or as a whole in one unit, through `In`.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Velquor {

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;

    // Takes the count as it is, without the limit that `Of` sets.
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, TICKS_PER_MILLISECOND); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, TICKS_PER_SECOND); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, TICKS_PER_MINUTE); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, TICKS_PER_HOUR); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, TICKS_PER_DAY); }

    constexpr int64_t Ticks() const { return _ticks; }

    /// The parts as a clock shows them; each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return Part(TICKS_PER_HOUR, TICKS_PER_DAY); }
    constexpr int Minutes() const { return Part(TICKS_PER_MINUTE, TICKS_PER_HOUR); }
    constexpr int Seconds() const { return Part(TICKS_PER_SECOND, TICKS_PER_MINUTE); }
    constexpr int Milliseconds() const { return Part(TICKS_PER_MILLISECOND, TICKS_PER_SECOND); }

    // The whole length in one unit, with its fraction: 90 minutes are 1.5 here in hours, while
    // `Hours` gives 1.
    constexpr double TotalDays() const { return In(TICKS_PER_DAY); }
    constexpr double TotalHours() const { return In(TICKS_PER_HOUR); }
    constexpr double TotalMinutes() const { return In(TICKS_PER_MINUTE); }
    constexpr double TotalSeconds() const { return In(TICKS_PER_SECOND); }
    constexpr double TotalMilliseconds() const { return In(TICKS_PER_MILLISECOND); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    /// Saturates at some 12,000 years, more than any two dates are apart, so that sums cannot overflow.
    static constexpr TimeSpan Of(double count, int64_t unit) {
        constexpr double MAX_TICKS = 4e18;
        // The cast below cuts towards zero, so half a tick is added away from zero first: 1.6
        // becomes 2.1 and then 2, -1.6 becomes -2.
        const double ticks = count * static_cast<double>(unit) + (count < 0 ? -0.5 : 0.5);
        // Tested before the cast, which is undefined for a double outside the range of int64_t.
        // NaN fails both comparisons and ends at the upper limit.
        if (ticks > -MAX_TICKS && ticks < MAX_TICKS) return TimeSpan(static_cast<int64_t>(ticks));
        return TimeSpan(static_cast<int64_t>(ticks < 0 ? -MAX_TICKS : MAX_TICKS));
    }

    // The remainder drops the larger units and the division the smaller ones. Both cut towards
    // zero, so -90 minutes give -1 hour and -30 minutes.
    constexpr int Part(int64_t unit, int64_t nextUnit) const { return static_cast<int>(_ticks % nextUnit / unit); }
    constexpr double In(int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    int64_t _ticks = 0;
};

}  // namespace Velquor
