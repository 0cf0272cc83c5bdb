/*
 * Builds the ranking of one city for one week out of stored results and computed points for sample
 * learners. The constructor gathers the entries, adds the learner if they are missing, then sorts
 * and numbers them, so the accessors can rely on a finished table.
 */
#include "server/home/League.h"

#include <cmath>

#include "server/progress/Calendar.h"
#include "server/progress/Chance.h"

namespace Velquor::Server {
namespace {

/// The shares of their typical points that sample learners make in a poor week and in a good one.
constexpr double POOR_WEEK = 0.7;
constexpr double GOOD_WEEK = 1.3;

// With 1000 weekly points, a luck of 0.5 and half of the week gone, this gives about 500. The
// clamp makes a past week count in full and a future one as zero.
int PointsSoFar(int weeklyPoints, int week, double luck) {
    const double days = (DateTime::UtcNow() - Calendar::StartOfWeek(week)).TotalDays();
    const double elapsed = std::clamp(days / Calendar::DAYS_PER_WEEK, 0.0, 1.0);
    return static_cast<int>(weeklyPoints * std::lerp(POOR_WEEK, GOOD_WEEK, luck) * elapsed);
}

}  // namespace

League::League(const Learner& learner, const City& city, int week) : _ownUuid(learner.profileUuid) {
    const DateTime start = Calendar::StartOfWeek(week);
    for (const SampleLearner& sample : learner.content.sampleLearners) {
        _entries.push_back({sample.uuid, PointsSoFar(sample.weeklyPoints, week, Chance(city.id, week, sample.id))});
    }
    // The end is exclusive, so a result on the boundary counts in one week only.
    for (const Row& row :
         learner.database.Query("SELECT profile_uuid, sum(score) AS points, sum(spoken_seconds) AS spoken FROM results "
                                "JOIN sessions ON uuid = session_uuid JOIN accounts ON id = account_id "
                                "WHERE sessions.city_id = ? AND finished_at >= ? AND finished_at < ? GROUP BY id",
                                city.id, start, Calendar::StartOfWeek(week + 1))) {
        _entries.push_back({row.Text("profile_uuid"), row.Int("points"), row.Int("spoken")});
    }
    // A learner without results this week is not in the query, yet OwnEntry requires their entry.
    if (!Find(_entries, &Entry::profileUuid, _ownUuid)) _entries.push_back({_ownUuid});

    // Equal points keep the order of insertion and still get different places.
    std::ranges::stable_sort(_entries, std::greater(), &Entry::points);
    for (int place = 0; Entry & entry : _entries) entry.place = ++place;
}

int League::PointsOf(const RivalCity& rival, int week) {
    return PointsSoFar(rival.weeklyPoints, week, Chance(rival.id, week, 0));
}

int League::ThisWeek() {
    return Calendar::WeekOf(DateTime::UtcNow());
}

std::optional<int> League::UnreviewedWeek(const Course& course) {
    const int thisWeek = ThisWeek();
    std::optional<int> unreviewed;
    for (const SessionResult& result : course.Results()) {
        const int week = Calendar::WeekOf(result.finishedAt);
        // Results run from oldest to newest, so the last match wins: with week 10 reviewed,
        // results in 11 and 12 and week 13 running, it is 12.
        if (week > course.reviewedWeek && week < thisWeek) unreviewed = week;
    }
    return unreviewed;
}

int League::TotalPoints() const {
    int total = 0;
    for (const Entry& entry : _entries) total += entry.points;
    return total;
}

}  // namespace Velquor::Server
