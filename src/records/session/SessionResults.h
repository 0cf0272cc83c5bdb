/*
 * Plain data with no logic of its own, so a record is only as right as whoever fills it. The
 * requests to finish a session, to fetch its relationship change and to fetch its coach message
 * find the session by the same `SessionUuid`, and the reply to finishing brings score, coins,
 * level, city and mission progress in one record. A field is a `std::optional` where having no
 * value must differ from a zero. Each `VQ_MEMBERS` list names the fields of its struct in the
 * order of their declaration, so a new field goes into both places.
 */
#pragma once

// What the summary and the history show of a finished session.

#include "records/character/Relationship.h"
#include "records/city/City.h"
#include "records/city/Level.h"
#include "records/profile/Pictures.h"
#include "records/profile/Profile.h"
#include "records/progress/Difficulty.h"
#include "records/session/Mission.h"

namespace VelquorShared {

// A `RankChangeResponseType{}` is simply the enum's zero value, not a considered answer, so set
// the field before sending it.
VQ_ENUM(RankChangeResponseType, Accepted, Rejected, NoResponse);

// `StarRating` can be none, which differs from a rating of 0, while the fluency and vocabulary
// ratings start at 0 and have no such state. `ProfileId` and `SessionId` are numbers; the requests
// below take the text `SessionUuid` instead, and one cannot stand in for the other.
struct SessionSummaryDto {
    int Score = 0;
    /// With a fraction, such as 2.4.
    std::optional<float> StarRating;
    float FluencyRating = 0;
    float VocabularyRating = 0;
    int DurationSeconds = 0;
    int ProfileId = 0;
    int SessionId = 0;

    VQ_MEMBERS(Score, StarRating, FluencyRating, VocabularyRating, DurationSeconds, ProfileId, SessionId);
};

// Brings the stars as already worked out. The record does not compare a score with the thresholds,
// so a changed threshold leaves `StarsAchieved` as it was.
struct StarRatingDto {
    int StarsAchieved = 0;
    float StarsAchievedFraction = 0;
    /// The thresholds are scores.
    int Star1Threshold = 0;
    int Star2Threshold = 0;
    int Star3Threshold = 0;

    VQ_MEMBERS(StarsAchieved, StarsAchievedFraction, Star1Threshold, Star2Threshold, Star3Threshold);
};

struct FinishSessionDto {
    std::string SessionUuid;
    // Whole seconds: 90.8 seconds converted to this int becomes 90.
    int DurationSeconds = 0;

    VQ_MEMBERS(SessionUuid, DurationSeconds);
};

struct FinishSessionResponseDto {
    // The parts of the score, side by side. They are not added up here; the score itself travels
    // as `SessionSummaryDto::Score`. The nested types stand before the fields of the response
    // because a field needs its complete type.
    struct SessionSummaryScoreDetailsDto {
        int PointsBase = 0;
        int PointsVocabularyBonus = 0;
        int PointsFluencyBonus = 0;
        int PointsStreakBonus = 0;
        /// 0.1 means ten percent.
        float PointsStreakBonusFraction = 0;
        int DifficultyLevel = 0;
        // A whole number, unlike `DifficultyBonusModifier`, which multiplies, so the two cannot be
        // swapped in a calculation.
        int DifficultyBonus = 0;
        /// A factor on the score.
        float DifficultyBonusModifier = 0;
        bool IsPersonalBest = false;
        int CompletedObjectives = 0;
        int CurrentStreakCounter = 0;
        bool IsFirstSessionOfTheDay = false;
        StarRatingDto StarRating;

        VQ_MEMBERS(PointsBase, PointsVocabularyBonus, PointsFluencyBonus, PointsStreakBonus, PointsStreakBonusFraction,
                   DifficultyLevel, DifficultyBonus, DifficultyBonusModifier, IsPersonalBest, CompletedObjectives,
                   CurrentStreakCounter, IsFirstSessionOfTheDay, StarRating);
    };

    struct MissionProgressionUpdateDto {
        /// With the standing after the session.
        MissionGameDto Mission;
        // The standing before the session. What the session added is the difference between this
        // and the standing in `Mission`, so replacing it with the new state loses the progress to
        // show.
        MissionProgressionSnapshotDto ProgressBefore;

        VQ_MEMBERS(Mission, ProgressBefore);
    };

    std::string SessionUuid;
    SessionSummaryDto SessionSummary;
    SessionSummaryScoreDetailsDto ScoreDetails;
    // Test this before reading it: none means that there is no update at all, not an update in
    // which nothing moved.
    std::optional<MissionProgressionUpdateDto> MissionProgressionUpdate;
    /// Retired.
    std::optional<ProfileLanguageSkillRankChangeGameDto> SkillRankChange;
    std::optional<ProfileLanguageDifficultyUnlockedDto> DifficultyUnlock;
    // `Level` and `City` are not optional. If nobody fills them they hold default values, which
    // cannot be told from real ones by a test for presence.
    LevelDto Level;
    CityGameDto City;
    // The balance before the session and two separate amounts earned. The record holds no balance
    // for afterwards.
    int CoinsBeforeSession = 0;
    int CoinsEarnedSession = 0;
    int CoinsEarnedMissionProgression = 0;
    float AverageDelay = 0;
    float AverageWordsPerMinute = 0;
    float AverageAnswerDuration = 0;
    // The word counts are floats, so they may hold a fraction, and a cast to int cuts it off: 2.9
    // becomes 2.
    float DistinctWordsUsed = 0;
    float TotalAmountWordsUsed = 0;
    float SuggestionWordsUsedPercentage = 0;

    VQ_MEMBERS(SessionUuid, SessionSummary, ScoreDetails, MissionProgressionUpdate, SkillRankChange, DifficultyUnlock,
               Level, City, CoinsBeforeSession, CoinsEarnedSession, CoinsEarnedMissionProgression, AverageDelay,
               AverageWordsPerMinute, AverageAnswerDuration, DistinctWordsUsed, TotalAmountWordsUsed,
               SuggestionWordsUsedPercentage);
};

struct GetSessionRelationshipChangeDto {
    std::string SessionUuid;

    VQ_MEMBERS(SessionUuid);
};

// Level, status and status name come in pairs, one for the start and one for the end, so that a
// view can show the step between them. A level that goes from 1.5 to 2.25 rose by 0.75. Keep the
// pairs together: a start name beside an end status would describe neither moment.
struct GetSessionRelationshipChangeResponseDto {
    std::string CharacterName;
    std::optional<std::string> CharacterTitle;
    std::optional<CharacterProfilePictureDto> CharacterProfilePicture;
    float RelationshipLevelStart = 0;
    CharacterRelationshipStatus RelationshipStatusStart{};
    std::string RelationshipStatusNameStart;
    float RelationshipLevelEnd = 0;
    CharacterRelationshipStatus RelationshipStatusEnd{};
    std::string RelationshipStatusNameEnd;
    // Needed beside the levels, since a start level of 0 is also the default and proves nothing by
    // itself.
    bool IsNewRelationship = false;

    VQ_MEMBERS(CharacterName, CharacterTitle, CharacterProfilePicture, RelationshipLevelStart, RelationshipStatusStart,
               RelationshipStatusNameStart, RelationshipLevelEnd, RelationshipStatusEnd, RelationshipStatusNameEnd,
               IsNewRelationship);
};

struct GetSessionCoachMessageDto {
    std::string SessionUuid;

    VQ_MEMBERS(SessionUuid);
};

// Only the text. Language, session, profile and time are found in `SessionCoachMessageDto`.
struct GetSessionCoachMessageResponseDto {
    std::string Message;

    VQ_MEMBERS(Message);
};

/// The coach's message as the backend stores it.
struct SessionCoachMessageDto {
    std::string Text;
    int LanguageId = 0;
    int SessionId = 0;
    int ProfileId = 0;
    DateTime CreatedAt;

    VQ_MEMBERS(Text, LanguageId, SessionId, ProfileId, CreatedAt);
};

struct RespondToRankChangeDto {
    int RankChangeId = 0;
    RankChangeResponseType ResponseType{};

    VQ_MEMBERS(RankChangeId, ResponseType);
};

// Names the rank change again, so that the reply can be matched with its request.
struct RespondToRankChangeResponseDto {
    int RankChangeId = 0;

    VQ_MEMBERS(RankChangeId);
};

/// One entry of the session history.
struct SessionInfoGameDto {
    std::string SessionUuid;
    int SessionCounter = 0;
    // The field bears the name of its type. The type is therefore written with its namespace; the
    // bare name would change its meaning inside the struct, which the language does not allow.
    std::optional<VelquorShared::CharacterProfilePictureDto> CharacterProfilePictureDto;
    std::string LevelSceneName;
    std::string MissionIconKey;
    int SessionDurationSeconds = 0;
    // Not optional here, unlike in `SessionSummaryDto`, so copying from there needs a value for
    // the case of none.
    float StarRating = 0;
    // None differs from rank 0, so test for presence and not for zero.
    std::optional<int> SkillRankAtStart;
    DateTime CreatedAt;

    VQ_MEMBERS(SessionUuid, SessionCounter, CharacterProfilePictureDto, LevelSceneName, MissionIconKey,
               SessionDurationSeconds, StarRating, SkillRankAtStart, CreatedAt);
};

// Has no fields, and so no page or filter: the request cannot ask for a part of the history.
struct GetGameMenuCityHomeSessionHistoryDto {
    VQ_MEMBERS();
};

struct GameMenuCityHomeSessionHistoryResponseDto {
    // An empty list is a history without entries; there is no separate state for a missing one.
    std::vector<SessionInfoGameDto> SessionInfos;

    VQ_MEMBERS(SessionInfos);
};

}  // namespace VelquorShared
