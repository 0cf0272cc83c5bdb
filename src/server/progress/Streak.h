#pragma once

#include <set>

#include "records/progress/Streak.h"

namespace Velquor::Server {

/// Runs of days with a finished session. Days are `Calendar`'s, on the learner's clock.
class Streak {
public:
    Streak(std::set<int> days, int today);

    /// A run lasts until a whole day has been missed.
    int Length() const { return _end - _start; }
    int Record() const;
    bool Includes(int day) const { return day >= _start && day < _end; }
    const std::set<int>& Days() const { return _days; }

    /// The share of a score that it adds.
    float Bonus() const;
    StreakInfoDto ToRecord() const;

private:
    std::set<int> _days;
    int _today;
    /// The present run, half-open.
    int _start;
    int _end;
};

}  // namespace Velquor::Server
