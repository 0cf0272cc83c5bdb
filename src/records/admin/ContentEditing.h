/*
 * Carries what the content editor sends to create or change cities, languages, levels, scenarios,
 * missions, seasonal events, expressions, translations and prompt blocks. Each kind has a create
 * struct with plain members for what must be given, and an update struct made of optionals. Unlike
 * the character attributes these share no base, so a new member has to be written into both
 * structs and both `VQ_MEMBERS` lists. The updates hold no id of the record they change, which
 * must therefore be supplied outside the struct. Enums shared with the stored records come from
 * the included headers.
 */
#pragma once

// The content editor's requests for everything but characters. A member of an update that is left empty keeps its
// value.

#include "records/admin/StoredConversation.h"
#include "records/character/Relationship.h"
#include "records/city/City.h"
#include "records/city/Climate.h"
#include "records/city/DevStatus.h"
#include "records/vocabulary/Translation.h"

namespace VelquorShared {

// A city must name its language and its character hometown by id, so both records have to exist
// before the request can be filled. An id left at 0 looks the same as one that was never set.
struct CreateCityDto {
    std::string Key;
    std::string Name;
    // Zero is a real coordinate as well as the default, so a forgotten latitude or longitude
    // cannot be recognised from its value.
    double Latitude = 0;
    double Longitude = 0;
    // The member shares its type's name, so the type is written with its namespace; otherwise the
    // name would mean two things within the struct. The same holds for the other members qualified
    // this way.
    VelquorShared::UnitSystem UnitSystem{};
    VelquorShared::TimeSystem TimeSystem{};
    VelquorShared::ClimateZone ClimateZone{};
    std::optional<std::string> ClimateSeasonsConfig;
    std::optional<std::string> IllustrationUrl;
    std::optional<std::string> MapUrl;
    std::optional<std::string> MinAppVersion;
    int LanguageId = 0;
    int CharacterHometownId = 0;
    // Optional even on creation, so code that reads the request must handle a city without a
    // status.
    std::optional<VelquorShared::DevStatus> DevStatus;

    VQ_MEMBERS(Key, Name, Latitude, Longitude, UnitSystem, TimeSystem, ClimateZone, ClimateSeasonsConfig,
               IllustrationUrl, MapUrl, MinAppVersion, LanguageId, CharacterHometownId, DevStatus);
};

// `DevStatus` stands before the two ids here and after them in `CreateCityDto`; do not copy
// between the two by position.
struct UpdateCityDto {
    std::optional<std::string> Key;
    std::optional<std::string> Name;
    // A latitude holding 0 moves the city to the equator, while an empty one leaves it where it
    // is. A plain `double` could not express both.
    std::optional<double> Latitude;
    std::optional<double> Longitude;
    std::optional<VelquorShared::UnitSystem> UnitSystem;
    std::optional<VelquorShared::TimeSystem> TimeSystem;
    std::optional<VelquorShared::ClimateZone> ClimateZone;
    std::optional<std::string> ClimateSeasonsConfig;
    std::optional<std::string> IllustrationUrl;
    std::optional<std::string> MapUrl;
    std::optional<std::string> MinAppVersion;
    std::optional<VelquorShared::DevStatus> DevStatus;
    std::optional<int> LanguageId;
    std::optional<int> CharacterHometownId;

    VQ_MEMBERS(Key, Name, Latitude, Longitude, UnitSystem, TimeSystem, ClimateZone, ClimateSeasonsConfig,
               IllustrationUrl, MapUrl, MinAppVersion, DevStatus, LanguageId, CharacterHometownId);
};

// A language has two independent statuses, one as the language a player comes from and one as the
// language a player learns. They can differ, so neither stands for the other.
struct CreateLanguageDto {
    std::string ShortName;
    std::string EnglishName;
    std::string NativeName;
    bool IsLearnable = false;
    float IdealSpeechRate = 0;
    // No namespace is needed here, because the member's name differs from that of its type.
    std::optional<DevStatus> OriginDevStatus;
    std::optional<DevStatus> TargetDevStatus;
    std::string UserPromptName;
    // Kept apart from the ISO 639-1 code because OpenWeatherMap has some codes of its own: Korean
    // is "kr" there but "ko" in ISO 639-1. Deriving one from the other would give wrong codes for
    // such languages.
    std::string OpenWeatherMapLanguageCode;
    std::string Iso6391LanguageCode;
    bool CapitalizeLanguageNames = false;

    VQ_MEMBERS(ShortName, EnglishName, NativeName, IsLearnable, IdealSpeechRate, OriginDevStatus, TargetDevStatus,
               UserPromptName, OpenWeatherMapLanguageCode, Iso6391LanguageCode, CapitalizeLanguageNames);
};

// Has the same members in the same order as the create request, each made optional, so the two can
// be compared line by line.
struct UpdateLanguageDto {
    std::optional<std::string> ShortName;
    std::optional<std::string> EnglishName;
    std::optional<std::string> NativeName;
    // Three states are possible: true, false and not mentioned. Test `has_value()` before reading
    // it, since an optional that holds false still converts to true in a condition.
    std::optional<bool> IsLearnable;
    std::optional<float> IdealSpeechRate;
    std::optional<DevStatus> OriginDevStatus;
    std::optional<DevStatus> TargetDevStatus;
    std::optional<std::string> UserPromptName;
    std::optional<std::string> OpenWeatherMapLanguageCode;
    std::optional<std::string> Iso6391LanguageCode;
    std::optional<bool> CapitalizeLanguageNames;

    VQ_MEMBERS(ShortName, EnglishName, NativeName, IsLearnable, IdealSpeechRate, OriginDevStatus, TargetDevStatus,
               UserPromptName, OpenWeatherMapLanguageCode, Iso6391LanguageCode, CapitalizeLanguageNames);
};

// The level is tied to both a language and a city, each by its own id. Nothing in the struct
// compares the two, so they have to be chosen to fit each other.
struct CreateLevelDto {
    std::string Name;
    std::string Description;
    std::string Location;
    std::string Key;
    std::string StageScene;
    // Whole numbers, unlike the latitude and longitude of a city, and separate from the text in
    // `Location`.
    int LocationX = 0;
    int LocationY = 0;
    int BasePrice = 0;
    // This and the rank requirement are separate conditions with separate values; both default to
    // 0.
    int AvailableAfterUnlocks = 0;
    int RankRequirementForUnlock = 0;
    bool UseForMeetups = false;
    bool IsIndoors = false;
    bool IsClimatized = false;
    int LanguageId = 0;
    int CityId = 0;
    std::optional<VelquorShared::DevStatus> DevStatus;
    // One text, not a structured member, so its content is not checked by the type.
    std::optional<std::string> CharacterRoleConfig;
    // On creation an absent list and an empty one are distinct states; readers should accept
    // either.
    std::optional<std::vector<int>> MatchingInterestsIds;

    VQ_MEMBERS(Name, Description, Location, Key, StageScene, LocationX, LocationY, BasePrice, AvailableAfterUnlocks,
               RankRequirementForUnlock, UseForMeetups, IsIndoors, IsClimatized, LanguageId, CityId, DevStatus,
               CharacterRoleConfig, MatchingInterestsIds);
};

// `DevStatus` and `CharacterRoleConfig` stand before the ids here and after them in the create
// request.
struct UpdateLevelDto {
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::optional<std::string> Location;
    std::optional<std::string> Key;
    std::optional<std::string> StageScene;
    std::optional<int> LocationX;
    std::optional<int> LocationY;
    std::optional<int> BasePrice;
    std::optional<int> AvailableAfterUnlocks;
    std::optional<int> RankRequirementForUnlock;
    std::optional<bool> UseForMeetups;
    std::optional<bool> IsIndoors;
    std::optional<bool> IsClimatized;
    std::optional<VelquorShared::DevStatus> DevStatus;
    std::optional<std::string> CharacterRoleConfig;
    std::optional<int> LanguageId;
    // Setting this attaches the level to another city. `LanguageId` is not adjusted with it and
    // must be sent too if it should change.
    std::optional<int> CityId;
    std::optional<std::vector<int>> MatchingInterestsIds;

    VQ_MEMBERS(Name, Description, Location, Key, StageScene, LocationX, LocationY, BasePrice, AvailableAfterUnlocks,
               RankRequirementForUnlock, UseForMeetups, IsIndoors, IsClimatized, DevStatus, CharacterRoleConfig,
               LanguageId, CityId, MatchingInterestsIds);
};

// Refers to prompt components and missions by id, so those must be created before a scenario can
// list them.
struct CreateScenarioDto {
    std::string Name;
    std::string Key;
    std::string Context;
    // Each count belongs with the query of the same subject below. The counts are plain numbers
    // and the queries are optional, so a count can arrive without its query.
    int RelevantCharacterDetailsCount = 0;
    int RelevantSummariesCount = 0;
    std::optional<std::string> RelevantCharacterDetailsQuery;
    std::optional<std::string> RelevantSummariesQuery;
    std::optional<std::string> DynamicResponseInstructionConfig;
    int LanguageId = 0;
    // Answers and suggestions have separate component lists. A component wanted in both has to be
    // listed in both.
    std::optional<std::vector<int>> ResponsePromptComponentIds;
    std::optional<std::vector<int>> SuggestionPromptComponentIds;
    std::optional<std::vector<int>> AvailableMissionIds;

    VQ_MEMBERS(Name, Key, Context, RelevantCharacterDetailsCount, RelevantSummariesCount, RelevantCharacterDetailsQuery,
               RelevantSummariesQuery, DynamicResponseInstructionConfig, LanguageId, ResponsePromptComponentIds,
               SuggestionPromptComponentIds, AvailableMissionIds);
};

struct UpdateScenarioDto {
    std::optional<std::string> Name;
    std::optional<std::string> Key;
    std::optional<std::string> Context;
    std::optional<int> RelevantCharacterDetailsCount;
    std::optional<int> RelevantSummariesCount;
    std::optional<std::string> RelevantCharacterDetailsQuery;
    std::optional<std::string> RelevantSummariesQuery;
    std::optional<std::string> DynamicResponseInstructionConfig;
    std::optional<int> LanguageId;
    std::optional<std::vector<int>> ResponsePromptComponentIds;
    std::optional<std::vector<int>> SuggestionPromptComponentIds;
    // `CreateScenarioDto` has no such member, so the two member lists cannot be matched one to
    // one.
    std::optional<std::vector<int>> AvailableObjectiveIds;
    // A list is sent as a whole value. The struct has no way to say "add this one" or "remove that
    // one".
    std::optional<std::vector<int>> AvailableMissionIds;

    VQ_MEMBERS(Name, Key, Context, RelevantCharacterDetailsCount, RelevantSummariesCount, RelevantCharacterDetailsQuery,
               RelevantSummariesQuery, DynamicResponseInstructionConfig, LanguageId, ResponsePromptComponentIds,
               SuggestionPromptComponentIds, AvailableObjectiveIds, AvailableMissionIds);
};

// Levels and interests are linked by lists of ids that may be absent, while the language id is a
// plain member.
struct CreateMissionDto {
    std::string Name;
    std::string Key;
    std::string Description;
    std::optional<std::string> IconKey;
    std::string Context;
    int Duration = 0;
    // Independent of `AlwaysInclude`: the struct allows a prevalence of 0 together with
    // `AlwaysInclude` set to true.
    int BasePrevalence = 0;
    bool AlwaysInclude = false;
    bool UseInNotifications = false;
    std::optional<std::string> DynamicResponseInstructionConfig;
    std::optional<std::string> SeasonalRequirement;
    std::optional<std::string> DisclaimerKey;
    bool AllowWithStrangers = false;
    // Either bound can be given without the other, so code that reads them must check each one
    // separately.
    std::optional<CharacterRelationshipStatus> MinRelationshipStatus;
    std::optional<CharacterRelationshipStatus> MaxRelationshipStatus;
    std::optional<std::string> FirstMessageExpressionKey;
    int LanguageId = 0;
    std::optional<std::vector<int>> MatchingLevelsIds;
    std::optional<std::vector<int>> MatchingInterestsIds;

    VQ_MEMBERS(Name, Key, Description, IconKey, Context, Duration, BasePrevalence, AlwaysInclude, UseInNotifications,
               DynamicResponseInstructionConfig, SeasonalRequirement, DisclaimerKey, AllowWithStrangers,
               MinRelationshipStatus, MaxRelationshipStatus, FirstMessageExpressionKey, LanguageId, MatchingLevelsIds,
               MatchingInterestsIds);
};

// `FirstMessageExpressionKey` comes before `AllowWithStrangers` here, but after the relationship
// bounds in the create request.
struct UpdateMissionDto {
    std::optional<std::string> Name;
    std::optional<std::string> Key;
    std::optional<std::string> Description;
    std::optional<std::string> IconKey;
    std::optional<std::string> Context;
    std::optional<int> Duration;
    std::optional<int> BasePrevalence;
    std::optional<bool> AlwaysInclude;
    std::optional<bool> UseInNotifications;
    std::optional<std::string> DynamicResponseInstructionConfig;
    std::optional<std::string> SeasonalRequirement;
    std::optional<std::string> DisclaimerKey;
    std::optional<std::string> FirstMessageExpressionKey;
    std::optional<bool> AllowWithStrangers;
    // Because an empty member means no change, leaving a bound empty does not lift one that was
    // set earlier.
    std::optional<CharacterRelationshipStatus> MinRelationshipStatus;
    std::optional<CharacterRelationshipStatus> MaxRelationshipStatus;
    std::optional<int> LanguageId;
    std::optional<std::vector<int>> MatchingLevelsIds;
    std::optional<std::vector<int>> MatchingInterestsIds;

    VQ_MEMBERS(Name, Key, Description, IconKey, Context, Duration, BasePrevalence, AlwaysInclude, UseInNotifications,
               DynamicResponseInstructionConfig, SeasonalRequirement, DisclaimerKey, FirstMessageExpressionKey,
               AllowWithStrangers, MinRelationshipStatus, MaxRelationshipStatus, LanguageId, MatchingLevelsIds,
               MatchingInterestsIds);
};

// `Timespan` is text whose format the struct does not enforce. An event may be created without a
// city.
struct CreateSeasonalEventDto {
    std::string Key;
    std::string Timespan;
    std::optional<int> CityId;

    VQ_MEMBERS(Key, Timespan, CityId);
};

struct UpdateSeasonalEventDto {
    std::optional<std::string> Key;
    std::optional<std::string> Timespan;
    // Leaving this empty keeps the present city; it does not turn the event into one without a
    // city.
    std::optional<int> CityId;

    VQ_MEMBERS(Key, Timespan, CityId);
};

struct CreateConversationExpressionDto {
    ExpressionType Type{};
    std::string Expression;
    // Optional in the request, but a plain string in `ConversationExpressionDto`, so an absent key
    // has to become some text when the record is filled.
    std::optional<std::string> VariantKey;
    int Prevalence = 0;
    int LanguageId = 0;

    VQ_MEMBERS(Type, Expression, VariantKey, Prevalence, LanguageId);
};

struct UpdateConversationExpressionDto {
    std::optional<ExpressionType> Type;
    std::optional<std::string> Expression;
    std::optional<std::string> VariantKey;
    std::optional<int> Prevalence;
    std::optional<int> LanguageId;

    VQ_MEMBERS(Type, Expression, VariantKey, Prevalence, LanguageId);
};

// A translation has a direction: `TextFrom` belongs to `FromLanguageId` and `TextTo` to
// `ToLanguageId`. Reversing it means swapping both pairs.
struct CreateTranslationDto {
    std::string TextFrom;
    std::string TextTo;
    int FromLanguageId = 0;
    int ToLanguageId = 0;
    TranslationType Type{};

    VQ_MEMBERS(TextFrom, TextTo, FromLanguageId, ToLanguageId, Type);
};

// Texts and language ids can be changed separately, so an update that turns the direction round
// must send all four.
struct UpdateTranslationDto {
    std::optional<std::string> TextFrom;
    std::optional<std::string> TextTo;
    std::optional<int> FromLanguageId;
    std::optional<int> ToLanguageId;
    std::optional<TranslationType> Type;

    VQ_MEMBERS(TextFrom, TextTo, FromLanguageId, ToLanguageId, Type);
};

struct CreatePromptComponentDto {
    PromptComponentType Type{};
    PromptLanguageType LanguageType{};
    std::string Key;
    std::string Text;
    int Priority = 0;
    PromptComponentPosition Position{};
    // True here but false in `PromptComponentDto`, so a component created without mention of this
    // is enabled, while a default-built record is not.
    bool IsEnabled = true;
    bool IsOptional = false;
    // Role and name are optional one by one; the presence of one does not imply the other.
    std::optional<std::string> ChatMlRole;
    std::optional<std::string> ChatMlName;
    int LanguageId = 0;

    VQ_MEMBERS(Type, LanguageType, Key, Text, Priority, Position, IsEnabled, IsOptional, ChatMlRole, ChatMlName,
               LanguageId);
};

struct UpdatePromptComponentDto {
    std::optional<PromptComponentType> Type;
    std::optional<PromptLanguageType> LanguageType;
    std::optional<std::string> Key;
    std::optional<std::string> Text;
    std::optional<int> Priority;
    std::optional<PromptComponentPosition> Position;
    // No default of true as in the create request: an update that says nothing about this must not
    // switch a disabled component on.
    std::optional<bool> IsEnabled;
    std::optional<bool> IsOptional;
    std::optional<std::string> ChatMlRole;
    std::optional<std::string> ChatMlName;
    std::optional<int> LanguageId;

    VQ_MEMBERS(Type, LanguageType, Key, Text, Priority, Position, IsEnabled, IsOptional, ChatMlRole, ChatMlName,
               LanguageId);
};

// Has the language type, key and text of a component but no position, priority or enabled state,
// so those cannot be set for a modifier.
struct CreatePromptModifierDto {
    PromptLanguageType LanguageType{};
    std::string Key;
    std::string Text;
    int LanguageId = 0;

    VQ_MEMBERS(LanguageType, Key, Text, LanguageId);
};

// `Key` is itself changeable, so it holds the new key and does not identify the modifier to be
// changed.
struct UpdatePromptModifierDto {
    std::optional<PromptLanguageType> LanguageType;
    std::optional<std::string> Key;
    std::optional<std::string> Text;
    std::optional<int> LanguageId;

    VQ_MEMBERS(LanguageType, Key, Text, LanguageId);
};

}  // namespace VelquorShared
