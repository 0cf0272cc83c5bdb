/*
 * Carries the totals, averages and recent activity on the profile, and the points over a chosen
 * interval. StatInfo is the one record here that computes: it derives the change from two
 * averages. The interval reply repeats its TimeInterval, so it can be matched to its request, and
 * it has DataPoints beside separately stored totals.
 */
#pragma once

// The numbers on the profile. A "vorn" is a completed practice session.

#include "records/session/Mission.h"
#include "records/session/SessionResults.h"
#include "records/vocabulary/Bookmarks.h"

namespace VelquorShared {

VQ_ENUM(StatisticsTimeInterval, LastSevenDays, LastThirtyDays, LastYear, AllTime);

struct ProfileStatsDto {
    /// One measure, now and in the period before.
    struct StatInfo {
        float Average = 0;
        float AverageComparison = 0;

        // Default initialisers run in declaration order, so both averages must stay above Change,
        // and Change above ChangePercentage, or a value would be read before it is set.
        float Change = Average - AverageComparison;
        // Averages of 15 and 10 give a Change of 5 and 50 percent. Averages of 15 and 0 give a
        // Change of 15 but 0 percent, because the test avoids a division by zero.
        float ChangePercentage = AverageComparison == 0 ? 0 : Change / AverageComparison * 100;

        // The initialisers run only at construction, so call this after changing either average.
        // The braces give just the first two members, which makes a new value compute the other
        // two, and the old results are overwritten.
        void Derive() { *this = {Average, AverageComparison}; }

        VQ_MEMBERS(Average, AverageComparison, Change, ChangePercentage);
        VQ_DERIVED(Change, ChangePercentage);
    };

    int PointsTotal = 0;
    int VornsTotal = 0;
    int PlaytimeSecondsTotal = 0;
    float AverageFluencyRating = 0;
    float AverageResponseDelay = 0;
    float AverageSpeechRate = 0;
    float AverageVocabularyRating = 0;
    float UniqueWordsUsedTotal = 0;
    StatInfo FluencyRating;
    StatInfo ResponseDelay;
    StatInfo SpeechRate;
    StatInfo VocabularyRating;
    StatInfo UniqueWordsUsed;
    std::vector<MissionGameDto> MissionProgression;
    std::vector<SessionInfoGameDto> RecentSessions;
    BookmarkStatsInfo BookmarkStats;
    int MissionLevelTotal = 0;

    VQ_MEMBERS(PointsTotal, VornsTotal, PlaytimeSecondsTotal, AverageFluencyRating, AverageResponseDelay,
               AverageSpeechRate, AverageVocabularyRating, UniqueWordsUsedTotal, FluencyRating, ResponseDelay,
               SpeechRate, VocabularyRating, UniqueWordsUsed, MissionProgression, RecentSessions, BookmarkStats,
               MissionLevelTotal);
};

struct GetGameMenuCityHomeProfileStatsDto {
    VQ_MEMBERS();
};

struct GameMenuCityHomeProfileStatsResponseDto {
    ProfileStatsDto ProfileStats;

    VQ_MEMBERS(ProfileStats);
};

struct GetGameMenuCityHomeProfileStatisticsForTimeDto {
    StatisticsTimeInterval TimeInterval{};

    VQ_MEMBERS(TimeInterval);
};

struct GameMenuCityHomeProfileStatisticsForTimeResponseDto {
    struct StatsDataPoint {
        DateTime Date;
        int Points = 0;

        VQ_MEMBERS(Date, Points);
    };

    StatisticsTimeInterval TimeInterval{};
    DateTime StartAt;
    DateTime EndAt;
    int PointsTotal = 0;
    int VornsTotal = 0;
    int PlaytimeSecondsTotal = 0;
    int SpokenTimeSecondsTotal = 0;
    std::vector<StatsDataPoint> DataPoints;

    VQ_MEMBERS(TimeInterval, StartAt, EndAt, PointsTotal, VornsTotal, PlaytimeSecondsTotal, SpokenTimeSecondsTotal,
               DataPoints);
};

/// Retired in favour of `ProgressStatsV2Dto`.
struct ProgressStatsDto {
    struct DataPoint {
        DateTime Date;
        int Points = 0;
        int Vorns = 0;

        VQ_MEMBERS(Date, Points, Vorns);
    };

    DateTime StartInterval;
    DateTime EndInterval;
    int Points = 0;
    int Vorns = 0;
    std::vector<DataPoint> DataPoints;

    VQ_MEMBERS(StartInterval, EndInterval, Points, Vorns, DataPoints);
};

struct ProgressStatsV2Dto {
    int TimeSpokenSecondsTotal = 0;

    VQ_MEMBERS(TimeSpokenSecondsTotal);
};

}  // namespace VelquorShared
