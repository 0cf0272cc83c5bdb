#pragma once

#include "records/character/Relationship.h"

namespace VelquorShared {

/// A mission as the backend stores it.
struct MissionDto {
    int Id = 0;
    std::string Name;
    std::string Key;
    std::string Description;
    std::optional<std::string> IconKey;
    std::string Context;
    int Duration = 0;
    int BasePrevalence = 0;
    bool AlwaysInclude = false;
    bool UseInNotifications = false;
    std::optional<std::string> DynamicResponseInstructionConfig;
    /// The key of the seasonal event that the mission needs.
    std::optional<std::string> SeasonalRequirement;
    std::optional<std::string> DisclaimerKey;
    bool AllowWithStrangers = false;
    std::optional<CharacterRelationshipStatus> MinRelationshipStatus;
    std::optional<CharacterRelationshipStatus> MaxRelationshipStatus;
    std::optional<std::string> FirstMessageExpressionKey;
    int LanguageId = 0;
    std::vector<int> UsedInScenariosIds;
    std::vector<int> MatchingLevelsIds;
    std::vector<int> MatchingInterestsIds;

    VQ_MEMBERS(Id, Name, Key, Description, IconKey, Context, Duration, BasePrevalence, AlwaysInclude,
               UseInNotifications, DynamicResponseInstructionConfig, SeasonalRequirement, DisclaimerKey,
               AllowWithStrangers, MinRelationshipStatus, MaxRelationshipStatus, FirstMessageExpressionKey, LanguageId,
               UsedInScenariosIds, MatchingLevelsIds, MatchingInterestsIds);
};

/// A mission with one learner's standing in it.
struct MissionGameDto {
    int Id = 0;
    std::string Name;
    std::string Key;
    std::string Description;
    std::optional<std::string> DescriptionLocalized;
    std::optional<std::string> IconKey;
    /// Names a notice that is shown when the conversation starts.
    std::optional<std::string> DisclaimerKey;
    int Duration = 0;
    int LanguageId = 0;
    /// From 1. Level 1 at 0 percent means that the mission has never been played.
    int PlayerLevel = 0;
    int PlayerLevelProgressPercent = 0;

    VQ_MEMBERS(Id, Name, Key, Description, DescriptionLocalized, IconKey, DisclaimerKey, Duration, LanguageId,
               PlayerLevel, PlayerLevelProgressPercent);
};

struct MissionProgressionSnapshotDto {
    int MissionId = 0;
    int PlayerLevel = 0;
    int PlayerLevelProgressPercent = 0;

    VQ_MEMBERS(MissionId, PlayerLevel, PlayerLevelProgressPercent);
};

struct LockedMissionSlotDto {
    int TotalMissionLevelNeeded = 0;

    VQ_MEMBERS(TotalMissionLevelNeeded);
};

/// The mission of a running conversation. It is complete when the progress reaches the goal.
struct ConversationMissionGameInfoDto {
    int MissionId = 0;
    std::string MissionName;
    std::string MissionIconKey;
    int MissionProgressCurrent = 0;
    int MissionProgressGoal = 0;
    /// Hints for the speech recogniser.
    std::vector<std::string> RelevantExpressions;

    VQ_MEMBERS(MissionId, MissionName, MissionIconKey, MissionProgressCurrent, MissionProgressGoal,
               RelevantExpressions);
};

/// A group of missions and prompt settings, as the backend stores it.
struct ScenarioDto {
    int Id = 0;
    std::string Name;
    std::string Key;
    std::string Context;
    int RelevantCharacterDetailsCount = 0;
    int RelevantSummariesCount = 0;
    std::optional<std::string> RelevantCharacterDetailsQuery;
    std::optional<std::string> RelevantSummariesQuery;
    std::optional<std::string> DynamicResponseInstructionConfig;
    int LanguageId = 0;
    std::vector<int> ResponsePromptComponentIds;
    std::vector<int> SuggestionPromptComponentIds;
    std::vector<int> AvailableMissionIds;

    VQ_MEMBERS(Id, Name, Key, Context, RelevantCharacterDetailsCount, RelevantSummariesCount,
               RelevantCharacterDetailsQuery, RelevantSummariesQuery, DynamicResponseInstructionConfig, LanguageId,
               ResponsePromptComponentIds, SuggestionPromptComponentIds, AvailableMissionIds);
};

}  // namespace VelquorShared
