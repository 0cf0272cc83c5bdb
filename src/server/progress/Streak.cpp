/*
 * Finds the run of played days around today by walking the set in both directions, and derives the
 * bonus from its length.
 */
#include "server/progress/Streak.h"

#include <algorithm>

#include "server/progress/Calendar.h"

namespace Velquor::Server {
namespace {

constexpr float BONUS_PER_DAY = 0.05f;
constexpr int MOST_BONUS_DAYS = 10;

}  // namespace

// With days 3 and 4 played, today being 5 still gives a length of 2; on day 6 it is 0.
Streak::Streak(std::set<int> days, int today) : _days(std::move(days)), _today(today), _start(today), _end(today) {
    while (_days.contains(_start - 1)) --_start;
    // After a journey westwards, tomorrow may have been played already.
    while (_days.contains(_end)) ++_end;
}

int Streak::Record() const {
    int record = 0;
    int run = 0;
    for (const int day : _days) {
        // Works because the set is sorted.
        run = _days.contains(day - 1) ? run + 1 : 1;
        record = std::max(record, run);
    }
    return record;
}

float Streak::Bonus() const {
    // The first day adds nothing, 4 days add 0.15, and from 11 days on it stays at 0.5.
    return BONUS_PER_DAY * static_cast<float>(std::clamp(Length() - 1, 0, MOST_BONUS_DAYS));
}

StreakInfoDto Streak::ToRecord() const {
    if (Length() == 0) return {};
    return {Length(), !Includes(_today), Calendar::StartOfDay(_start)};
}

}  // namespace Velquor::Server
