#pragma once

#include "records/city/City.h"
#include "records/city/DevStatus.h"
#include "records/profile/Pictures.h"
#include "records/progress/CoinInfoDto.h"

namespace VelquorShared {

/// A level as the backend stores it. The members from `IsUnlocked` to `Price` are filled for one learner.
struct LevelDto {
    int Id = 0;
    std::string Name;
    std::string Description;
    std::optional<std::string> DescriptionLocalized;
    std::string Location;
    std::string Key;
    std::string StageScene;
    int LocationX = 0;
    int LocationY = 0;
    int BasePrice = 0;
    int AvailableAfterUnlocks = 0;
    int RankRequirementForUnlock = 0;
    bool UseForMeetups = false;
    bool IsIndoors = false;
    bool IsClimatized = false;
    std::optional<VelquorShared::DevStatus> DevStatus;
    std::optional<std::string> CharacterRoleConfig;
    int LanguageId = 0;
    std::optional<int> CityId;
    std::optional<CityDto> City;
    std::optional<bool> IsUnlocked;
    std::optional<bool> CanAffordUnlock;
    std::optional<bool> IsAvailableForCurrentRank;
    std::optional<int> Price;
    std::optional<std::vector<int>> MatchingInterestsIds;

    VQ_MEMBERS(Id, Name, Description, DescriptionLocalized, Location, Key, StageScene, LocationX, LocationY, BasePrice,
               AvailableAfterUnlocks, RankRequirementForUnlock, UseForMeetups, IsIndoors, IsClimatized, DevStatus,
               CharacterRoleConfig, LanguageId, CityId, City, IsUnlocked, CanAffordUnlock, IsAvailableForCurrentRank,
               Price, MatchingInterestsIds);
};

/// A place in a city, as it is shown to one learner.
struct LevelGameDto {
    struct RecentPlayerInfo {
        std::optional<ProfilePictureGameDto> Picture;

        VQ_MEMBERS(Picture);
    };

    int Id = 0;
    std::string Name;
    std::string Description;
    std::optional<std::string> DescriptionLocalized;
    /// The scene to load; also the key of the app's own data for the level.
    std::string StageScene;
    int LocationX = 0;
    int LocationY = 0;
    std::optional<VelquorShared::DevStatus> DevStatus;
    /// Counted from 0, but shown from 1.
    int RankRequirementForUnlock = 0;
    /// May host a session with a character whom the learner chose.
    bool UseForMeetups = false;
    bool IsIndoors = false;
    int CurrentlyActivePlayers = 0;
    /// None counts as locked.
    std::optional<bool> IsUnlocked;
    std::optional<bool> CanAffordUnlock;
    /// None counts as available.
    std::optional<bool> IsAvailableForCurrentRank;
    std::optional<int> Price;
    std::optional<bool> LastPlayed;
    std::vector<RecentPlayerInfo> RecentPlayers;

    VQ_MEMBERS(Id, Name, Description, DescriptionLocalized, StageScene, LocationX, LocationY, DevStatus,
               RankRequirementForUnlock, UseForMeetups, IsIndoors, CurrentlyActivePlayers, IsUnlocked, CanAffordUnlock,
               IsAvailableForCurrentRank, Price, LastPlayed, RecentPlayers);
};

struct GetGameMenuLevelsDto {
    std::string LanguageShortName;

    VQ_MEMBERS(LanguageShortName);
};

struct GameMenuLevelsResponseDto {
    std::vector<LevelDto> AvailableLevels;

    VQ_MEMBERS(AvailableLevels);
};

struct UnlockLevelDto {
    int LevelId = 0;

    VQ_MEMBERS(LevelId);
};

struct UnlockLevelResponseDto {
    CoinInfoDto ProfileCoinInfo;
    /// Retired in favour of `LevelsGame`.
    std::vector<LevelDto> Levels;
    std::vector<LevelGameDto> LevelsGame;

    VQ_MEMBERS(ProfileCoinInfo, Levels, LevelsGame);
};

}  // namespace VelquorShared
