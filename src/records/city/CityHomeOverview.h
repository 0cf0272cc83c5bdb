/*
 * Bundles the data for the city home into one reply, so that a single request with the learner's
 * time zone is enough to open it. The reply only gathers records defined elsewhere and computes
 * nothing itself. Some members are older forms kept beside their successors, so code that fills or
 * reads the reply should mind which of the two it uses.
 */
#pragma once

#include "records/character/CharacterMessages.h"
#include "records/city/City.h"
#include "records/city/CityWeatherInfoDto.h"
#include "records/city/Level.h"
#include "records/feedback/AdminMessages.h"
#include "records/language/Language.h"
#include "records/profile/Profile.h"
#include "records/progress/CoinInfoDto.h"
#include "records/progress/Difficulty.h"
#include "records/progress/Statistics.h"
#include "records/progress/Streak.h"
#include "records/session/Session.h"

namespace VelquorShared {

struct GetGameMenuCityHomeOverviewDto {
    /// Whole hours from UTC.
    int TimeZoneOffset = 0;

    VQ_MEMBERS(TimeZoneOffset);
};

/// Everything that the city home shows when it opens.
struct GameMenuCityHomeOverviewResponseDto {
    ProfileInfoDto ProfileInfo;
    LanguageDto SelectedLanguage;
    // The stored form of the city, not `CityGameDto`, so it lacks learner-specific flags such as
    // `HasUnlockedFirstLevel`.
    CityDto SelectedCity;
    CityWeatherInfoDto CityWeatherInfo;
    /// Retired in favour of `LevelsGame`.
    std::vector<LevelDto> Levels;
    std::vector<LevelGameDto> LevelsGame;
    /// Retired in favour of `ProgressStatsV2`.
    std::optional<ProgressStatsDto> ProgressStats;
    ProgressStatsV2Dto ProgressStatsV2;
    StreakInfoDto StreakInfo;
    CoinInfoDto CoinInfo;
    // None is distinct from a record whose `UnreadMessagesAmount` is 0, so test for presence
    // before reading the count.
    std::optional<UnreadMessagesInfoDto> UnreadMessagesInfo;
    bool HasUnreviewedCityLeagueParticipation = false;
    std::optional<int> CityLeaguePosition;
    /// An unfinished session that the learner can resume.
    std::optional<ContinueSessionInfoDto> SessionToContinue;
    std::optional<DifficultyLevelResponseDto> DifficultyLevelResponse;
    std::optional<UnreadAdminMessagesInfoDto> UnreadAdminMessagesInfo;

    VQ_MEMBERS(ProfileInfo, SelectedLanguage, SelectedCity, CityWeatherInfo, Levels, LevelsGame, ProgressStats,
               ProgressStatsV2, StreakInfo, CoinInfo, UnreadMessagesInfo, HasUnreviewedCityLeagueParticipation,
               CityLeaguePosition, SessionToContinue, DifficultyLevelResponse, UnreadAdminMessagesInfo);
};

}  // namespace VelquorShared
