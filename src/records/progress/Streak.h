/*
 * Carries streak counts, the record and the streak days of a month, as plain data.
 */
#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

struct StreakInfoDto {
    /// In days.
    int StreakCounter = 0;
    bool ExpiresToday = false;
    std::optional<DateTime> StreakStartedDate;

    VQ_MEMBERS(StreakCounter, ExpiresToday, StreakStartedDate);
};

struct GetStreakDetailsDto {
    VQ_MEMBERS();
};

struct StreakDetailsResponseDto {
    StreakInfoDto StreakInfo;
    int StreakRecord = 0;
    float StreakBonusPointsFraction = 0;

    VQ_MEMBERS(StreakInfo, StreakRecord, StreakBonusPointsFraction);
};

struct GetMonthlyStreaksRequestDto {
    // Comes back as RequestedMonth: if March is asked for and then April, a late March reply no
    // longer matches and can be dropped.
    DateTime CurrentMonth;

    VQ_MEMBERS(CurrentMonth);
};

struct MonthlyStreaksResponseDto {
    struct StreakDateInfo {
        // The type is qualified because the member itself is named DateTime; outside this nested
        // record the short name still means the type.
        Velquor::DateTime DateTime;
        bool IsOfCurrentStreak = false;

        VQ_MEMBERS(DateTime, IsOfCurrentStreak);
    };

    /// Echoes the request, so that a reply for a month already left can be dropped.
    DateTime RequestedMonth;
    std::vector<StreakDateInfo> StreakDates;

    VQ_MEMBERS(RequestedMonth, StreakDates);
};

struct ProfileLanguageStreakDto {
    int StreakCounter = 0;
    int LanguageId = 0;
    int ProfileId = 0;

    VQ_MEMBERS(StreakCounter, LanguageId, ProfileId);
};

}  // namespace VelquorShared
