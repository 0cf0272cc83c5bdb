#pragma once

#include "server/progress/Course.h"

namespace Velquor::Server {

/// A city's table for one week of `Calendar`, in UTC: the learner, everyone else who scored, and the sample learners,
/// whose points grow as the week goes by.
class League {
public:
    struct Entry {
        std::string profileUuid;
        int points = 0;
        int spokenSeconds = 0;
        /// From 1.
        int place = 0;
    };

    League(const Learner& learner, const City& city, int week);

    static int ThisWeek();
    static int PointsOf(const RivalCity& rival, int week);
    /// The last finished week in which the learner played, unless they have seen how it ended.
    static std::optional<int> UnreviewedWeek(const Course& course);

    /// By place.
    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry& OwnEntry() const { return Require(_entries, &Entry::profileUuid, _ownUuid); }
    int TotalPoints() const;

private:
    std::string _ownUuid;
    std::vector<Entry> _entries;
};

}  // namespace Velquor::Server
