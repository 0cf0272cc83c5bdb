/*
 * Computes the statistics of the learner's selected course from its stored results: totals,
 * averages, trends, session history, a chart over time and the streak. Nothing computed here is
 * stored, so each request works from the results as they are. The code relies on the results being
 * in order from oldest to newest, for the trends, the history and the first year of the chart
 * alike. For the chart, CountPeriods fixes how many periods there are, PeriodStart gives their
 * limits and Between picks the results inside them.
 */
#include "server/home/StatisticsEndpoints.h"

#include <cmath>

#include "records/progress/Statistics.h"
#include "server/account/LearnerRouter.h"
#include "server/bookmark/Bookmarks.h"
#include "server/http/Checks.h"
#include "server/progress/Calendar.h"
#include "server/progress/Course.h"
#include "server/text/Tokenizer.h"

namespace Velquor::Server {
namespace {

using Results = std::span<const SessionResult>;

/// The sessions that count as recent, and that are compared with as many before them.
constexpr size_t RECENT_SESSIONS = 5;
// The interval of thirty days is drawn as whole weeks. Four full ones and the running one cover 29
// to 35 days.
constexpr int WEEKS_IN_CHART = 5;
constexpr int MONTHS_IN_CHART = 12;
// A learner in their first year still gets two points on the chart, the earlier one at zero.
constexpr int FEWEST_YEARS_IN_CHART = 2;

Results Last(Results results, size_t count) {
    // Asking a span for more elements than it has is undefined, so the count is capped.
    return results.last(std::min(count, results.size()));
}

// The measure may be a field such as fluency or a method such as WordsPerMinute, since std::invoke
// takes both. Without results the mean is 0, which avoids dividing by zero.
template <class Measure>
float Mean(Results results, Measure measure) {
    float sum = 0;
    for (const SessionResult& result : results) sum += static_cast<float>(std::invoke(measure, result));
    return results.empty() ? 0 : sum / static_cast<float>(results.size());
}

// With 12 results the last five, 8 to 12, are compared with 3 to 7. With 7 results only two are
// left to compare with, and with five or fewer the earlier mean is 0.
template <class Measure>
ProfileStatsDto::StatInfo Trend(Results results, Measure measure) {
    const Results recent = Last(results, RECENT_SESSIONS);
    const Results before = Last(results.first(results.size() - recent.size()), RECENT_SESSIONS);
    return {Mean(recent, measure), Mean(before, measure)};
}

/// Newest first.
std::vector<SessionInfoGameDto> History(const Course& course, size_t longest) {
    const Content& content = course.learner.content;
    std::vector<SessionInfoGameDto> history;
    // The number is the position from 1, so the loop can run down to zero without wrapping the
    // unsigned counter. With 8 results and a limit of 5 it gives the sessions 8, 7, 6, 5 and 4.
    for (size_t number = course.Results().size(); number > 0 && history.size() < longest; --number) {
        const SessionResult& result = course.Results()[number - 1];
        history.push_back({.SessionUuid = result.sessionUuid,
                           .SessionCounter = static_cast<int>(number),
                           .CharacterProfilePictureDto = course.learner.PortraitOf(result.characterId),
                           .LevelSceneName = Require(content.levels, &Level::id, result.levelId).scene,
                           .MissionIconKey = Require(content.missions, &Mission::id, result.missionId).icon,
                           .SessionDurationSeconds = result.seconds,
                           .StarRating = result.stars,
                           .SkillRankAtStart = result.rankAtStart,
                           .CreatedAt = result.finishedAt});
    }
    return history;
}

size_t CountDistinctWords(const Course& course) {
    std::set<std::string> words;
    // DISTINCT only drops messages with identical text. The same word in different messages is
    // merged by the set below. The join with results leaves out sessions that have no result.
    for (const Row& row : course.learner.database.Query(
             "SELECT DISTINCT text FROM conversations c JOIN results USING (session_uuid) "
             "JOIN messages ON conversation_id = c.id WHERE account_id = ? AND language = ? AND is_from_learner",
             course.learner.id, course.city.language)) {
        for (std::string& word : Tokenizer::Words(row.Text("text"))) words.insert(std::move(word));
    }
    return words.size();
}

BookmarkStatsInfo CountBookmarks(const Course& course) {
    using enum FamiliarityTier;
    BookmarkStatsInfo stats;
    // Each of these tiers starts at zero, so a tier without bookmarks is still in the reply.
    for (const FamiliarityTier tier : {Seen, Familiar, Practiced, Mastered}) stats.TierCounts[tier] = 0;
    for (const Bookmark& bookmark : Bookmarks(course.learner, course.city.language).All()) {
        ++stats.Total;
        ++stats.TierCounts[bookmark.Tier()];
    }
    return stats;
}

GameMenuCityHomeProfileStatsResponseDto GetStats(Learner& learner, const GetGameMenuCityHomeProfileStatsDto&) {
    const Course course(learner);
    const Results results = course.Results();
    // The averages cover all results, the trends at most the last ten. The total of unique words
    // counts a word once over all sessions, while its trend is a mean of the distinct words per
    // session, so the two cannot be derived from each other.
    return {{.PointsTotal = Sum(results, &SessionResult::score),
             .VornsTotal = static_cast<int>(results.size()),
             .PlaytimeSecondsTotal = Sum(results, &SessionResult::seconds),
             .AverageFluencyRating = Mean(results, &SessionResult::fluency),
             .AverageResponseDelay = Mean(results, &SessionResult::delay),
             .AverageSpeechRate = Mean(results, &SessionResult::WordsPerMinute),
             .AverageVocabularyRating = Mean(results, &SessionResult::vocabulary),
             .UniqueWordsUsedTotal = static_cast<float>(CountDistinctWords(course)),
             .FluencyRating = Trend(results, &SessionResult::fluency),
             .ResponseDelay = Trend(results, &SessionResult::delay),
             .SpeechRate = Trend(results, &SessionResult::WordsPerMinute),
             .VocabularyRating = Trend(results, &SessionResult::vocabulary),
             .UniqueWordsUsed = Trend(results, &SessionResult::distinctWords),
             .MissionProgression = course.PlayedMissions(),
             .RecentSessions = History(course, RECENT_SESSIONS),
             .BookmarkStats = CountBookmarks(course),
             .MissionLevelTotal = course.TotalMissionLevel()}};
}

GameMenuCityHomeSessionHistoryResponseDto GetHistory(Learner& learner, const GetGameMenuCityHomeSessionHistoryDto&) {
    const Course course(learner);
    return {History(course, course.Results().size())};
}

/// On the learner's clock. Period 0 is the one that is running, and -1 the one before it.
DateTime PeriodStart(StatisticsTimeInterval interval, DateTime today, int period) {
    switch (interval) {
        case StatisticsTimeInterval::LastSevenDays: return today.AddDays(period);
        case StatisticsTimeInterval::LastThirtyDays:
            // The start of the week is turned into a day and back, because Between compares whole
            // days.
            return Calendar::StartOfDay(Calendar::DayOf(Calendar::StartOfWeek(Calendar::WeekOf(today) + period)));
        // Counting from the first of the month avoids days that a shorter month lacks: from 31
        // March, period -1 starts on 1 February.
        case StatisticsTimeInterval::LastYear: return DateTime(today.Year(), today.Month(), 1).AddMonths(period);
        case StatisticsTimeInterval::AllTime: break;
    }
    return DateTime(today.Year(), 1, 1).AddYears(period);
}

int CountPeriods(StatisticsTimeInterval interval, DateTime today, Results results) {
    switch (interval) {
        case StatisticsTimeInterval::LastSevenDays: return Calendar::DAYS_PER_WEEK;
        case StatisticsTimeInterval::LastThirtyDays: return WEEKS_IN_CHART;
        case StatisticsTimeInterval::LastYear: return MONTHS_IN_CHART;
        case StatisticsTimeInterval::AllTime: break;
    }
    // Without results the count starts from today. Otherwise a first result in 2021 seen from 2024
    // gives 2024 - 2021 + 1 = 4 years.
    const DateTime first = results.empty() ? today : Calendar::StartOfDay(results.front().day);
    return std::max(today.Year() - first.Year() + 1, FEWEST_YEARS_IN_CHART);
}

std::vector<SessionResult> Between(Results results, DateTime start, DateTime end) {
    std::vector<SessionResult> between;
    std::ranges::copy_if(results, std::back_inserter(between), [&](const SessionResult& result) {
        // The start day is included and the end day is not, so neighbouring periods share no
        // result.
        return result.day >= Calendar::DayOf(start) && result.day < Calendar::DayOf(end);
    });
    return between;
}

GameMenuCityHomeProfileStatisticsForTimeResponseDto GetChart(
    Learner& learner, const GetGameMenuCityHomeProfileStatisticsForTimeDto& body) {
    const Course course(learner);
    const auto interval = CheckEnum(body.TimeInterval, StatisticsTimeInterval::AllTime);
    const DateTime today = Calendar::StartOfDay(learner.Today());
    const auto startOf = [&](int period) { return PeriodStart(interval, today, period); };
    // The running period is 0, so five periods start at -4 and seven at -6.
    const int firstPeriod = 1 - CountPeriods(interval, today, course.Results());
    // The upper limit is the start of the next period, so today's results are included.
    const std::vector<SessionResult> results = Between(course.Results(), startOf(firstPeriod), startOf(1));

    GameMenuCityHomeProfileStatisticsForTimeResponseDto reply{
        .TimeInterval = interval,
        .StartAt = startOf(firstPeriod),
        .EndAt = today,
        .PointsTotal = Sum(results, &SessionResult::score),
        .VornsTotal = static_cast<int>(results.size()),
        .PlaytimeSecondsTotal = Sum(results, &SessionResult::seconds),
        .SpokenTimeSecondsTotal = static_cast<int>(std::lround(Sum(results, &SessionResult::spokenSeconds)))};
    // The periods follow one another without gaps, so the points of the chart add up to
    // PointsTotal. A period without results gets a point with the value 0.
    for (int period = firstPeriod; period <= 0; ++period) {
        const int points = Sum(Between(results, startOf(period), startOf(period + 1)), &SessionResult::score);
        reply.DataPoints.push_back({startOf(period), points});
    }
    return reply;
}

StreakDetailsResponseDto GetStreak(Learner& learner, const GetStreakDetailsDto&) {
    const Streak streak = Course(learner).GetStreak();
    return {streak.ToRecord(), streak.Record(), streak.Bonus()};
}

MonthlyStreaksResponseDto GetStreakDays(Learner& learner, const GetMonthlyStreaksRequestDto& body) {
    const Streak streak = Course(learner).GetStreak();
    MonthlyStreaksResponseDto reply{body.CurrentMonth};
    for (const int day : streak.Days()) {
        const DateTime date = Calendar::StartOfDay(day);
        // The year is compared too, or the same month of other years would be mixed in. The day
        // within CurrentMonth has no influence.
        if (date.Year() == body.CurrentMonth.Year() && date.Month() == body.CurrentMonth.Month()) {
            reply.StreakDates.push_back({date, streak.Includes(day)});
        }
    }
    return reply;
}

}  // namespace

void StatisticsEndpoints::AddRoutes(LearnerRouter& router) {
    router.Post("/gameMenu/cityHomeProfileStats", GetStats);
    router.Post("/gameMenu/cityHomeProfileStatisticsForTime", GetChart);
    router.Post("/gameMenu/cityHomeSessionHistory", GetHistory);
    router.Post("/gameMenu/streakDetails", GetStreak);
    router.Post("/gameMenu/streaksInMonth", GetStreakDays);
}

}  // namespace Velquor::Server
