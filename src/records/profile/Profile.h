/*
 * Carries a learner's profile in several shapes, with the requests that read and change it.
 * ProfileInfoDto is the short form, and it is also the reply to a change of interests.
 * ProfileGameDto and ProfileDto share their members except that only the first has
 * NotificationFrequency, so a change to one usually concerns the other. Settings are changed
 * through UpdateGameMenuProfileDto, which keeps absence and value apart.
 */
#pragma once

#include "records/city/City.h"
#include "records/language/Language.h"
#include "records/profile/Pictures.h"

namespace VelquorShared {

VQ_ENUM(NotificationFrequency, NONE, AUTO, DAILY, EVERY_OTHER_DAY, WEEKLY);

/// The summary of the profile that the app keeps loaded.
struct ProfileInfoDto {
    std::string Uuid;
    std::string Name;
    std::string DisplayId;
    float LanguageSkill = 0;
    int LanguageSkillRank = 0;
    // The type is qualified because the member has the same name, and inside the record that name
    // then means the member. The braces give the zero value instead of an indeterminate one.
    VelquorShared::NotificationFrequency NotificationFrequency{};
    /// Whole hours from UTC.
    int TimeZoneOffset = 0;
    bool ConfirmedEarlyAccessInfo = false;
    bool HasExperimentalAccess = false;
    bool IsUsingAdvancedAi = false;
    bool IsUsingAdvancedVoice = false;
    bool IsUsingComedyMode = false;
    std::optional<ProfilePictureGameDto> Picture;
    std::vector<std::string> SelectedInterests;

    VQ_MEMBERS(Uuid, Name, DisplayId, LanguageSkill, LanguageSkillRank, NotificationFrequency, TimeZoneOffset,
               ConfirmedEarlyAccessInfo, HasExperimentalAccess, IsUsingAdvancedAi, IsUsingAdvancedVoice,
               IsUsingComedyMode, Picture, SelectedInterests);
};

/// The full profile.
struct ProfileGameDto {
    std::string Uuid;
    // The id and the record below it are separate optionals, so test each one before reading it;
    // an id can be present without its LanguageDto.
    std::optional<int> SelectedOriginLanguageId;
    std::optional<LanguageDto> SelectedOriginLanguage;
    std::optional<int> SelectedTargetLanguageId;
    std::optional<LanguageDto> SelectedTargetLanguage;
    std::optional<int> SelectedCityId;
    std::optional<CityDto> SelectedCity;
    bool ConfirmedEarlyAccessInfo = false;
    bool IsDebugEnabled = false;
    std::optional<float> DebugSkillLevel;
    bool IsUsingAdvancedAi = false;
    bool IsUsingAdvancedVoice = false;
    bool IsUsingComedyMode = false;
    bool HasExperimentalAccess = false;
    DateTime CreatedAt;
    // Optional here, while ProfileInfoDto has a plain Name, so copying from here to there needs a
    // choice for the empty case.
    std::optional<std::string> PlayerName;
    VelquorShared::NotificationFrequency NotificationFrequency{};

    VQ_MEMBERS(Uuid, SelectedOriginLanguageId, SelectedOriginLanguage, SelectedTargetLanguageId, SelectedTargetLanguage,
               SelectedCityId, SelectedCity, ConfirmedEarlyAccessInfo, IsDebugEnabled, DebugSkillLevel,
               IsUsingAdvancedAi, IsUsingAdvancedVoice, IsUsingComedyMode, HasExperimentalAccess, CreatedAt, PlayerName,
               NotificationFrequency);
};

/// A profile as the backend stores it.
struct ProfileDto {
    std::string Uuid;
    std::optional<int> SelectedOriginLanguageId;
    std::optional<LanguageDto> SelectedOriginLanguage;
    std::optional<int> SelectedTargetLanguageId;
    std::optional<LanguageDto> SelectedTargetLanguage;
    std::optional<int> SelectedCityId;
    std::optional<CityDto> SelectedCity;
    bool ConfirmedEarlyAccessInfo = false;
    bool IsDebugEnabled = false;
    std::optional<float> DebugSkillLevel;
    bool IsUsingAdvancedAi = false;
    bool IsUsingAdvancedVoice = false;
    bool IsUsingComedyMode = false;
    bool HasExperimentalAccess = false;
    DateTime CreatedAt;
    std::optional<std::string> PlayerName;

    VQ_MEMBERS(Uuid, SelectedOriginLanguageId, SelectedOriginLanguage, SelectedTargetLanguageId, SelectedTargetLanguage,
               SelectedCityId, SelectedCity, ConfirmedEarlyAccessInfo, IsDebugEnabled, DebugSkillLevel,
               IsUsingAdvancedAi, IsUsingAdvancedVoice, IsUsingComedyMode, HasExperimentalAccess, CreatedAt,
               PlayerName);
};

struct GetProfileDto {
    std::string Guid;

    VQ_MEMBERS(Guid);
};

struct GameMenuProfileResponseDto {
    ProfileGameDto Profile;

    VQ_MEMBERS(Profile);
};

/// A new value for a plain number of a partial update. It is declared out here because Clang cannot instantiate a
/// member template's functions for a member of the record that is still being defined.
template <class T>
struct UpdateField {
    // Value starts at zero, so it cannot show by itself whether a number was given. With IsSet
    // true, a Value of 0 is a real zero; with IsSet false, it may be only the default.
    T Value{};
    bool IsSet = false;

    VQ_MEMBERS(Value, IsSet);
};

/// A partial update: a member that is left empty keeps its value.
struct UpdateGameMenuProfileDto {
    template <class T>
    using UpdateField = VelquorShared::UpdateField<T>;

    std::optional<std::string> OriginLanguageShortName;
    std::optional<std::string> TargetLanguageShortName;
    // There are three states to tell apart: an empty optional, a field with IsSet false, and a
    // field with IsSet true. Checking has_value() alone therefore does not show that a number was
    // set.
    std::optional<UpdateField<float>> DebugSkillLevel;
    std::optional<UpdateField<int>> SelectedCityId;
    std::optional<std::string> PlayerName;
    std::optional<VelquorShared::NotificationFrequency> NotificationFrequency;
    // An optional bool has three states, so test has_value() before the value: a present false is
    // a change to false, while empty changes nothing. Writing `if (field)` would treat a present
    // false like a present true.
    std::optional<bool> ConfirmedEarlyAccessInfo;
    std::optional<bool> IsUsingAdvancedAi;
    std::optional<bool> IsUsingAdvancedVoice;
    std::optional<bool> IsUsingComedyMode;

    VQ_MEMBERS(OriginLanguageShortName, TargetLanguageShortName, DebugSkillLevel, SelectedCityId, PlayerName,
               NotificationFrequency, ConfirmedEarlyAccessInfo, IsUsingAdvancedAi, IsUsingAdvancedVoice,
               IsUsingComedyMode);
};

struct ProfileLanguageSkillDto {
    int Id = 0;
    float SkillLevel = 0;
    int SkillRank = 0;
    int LanguageId = 0;
    int ProfileId = 0;

    VQ_MEMBERS(Id, SkillLevel, SkillRank, LanguageId, ProfileId);
};

/// A new rank, offered after a session. Equal ranks mean a first ranking.
struct ProfileLanguageSkillRankChangeGameDto {
    int Id = 0;
    // Ranks 3 and 3 are a first ranking at 3, not a lack of change, while 4 against 3 offers a
    // different rank. A default record holds 0 and 0 and so also reads as a first ranking.
    int RankProposed = 0;
    int RankCurrent = 0;

    VQ_MEMBERS(Id, RankProposed, RankCurrent);
};

struct GetProfileInterestsDto {
    VQ_MEMBERS();
};

struct GetProfileInterestsResponseDto {
    std::vector<std::string> availableInterestKeys;
    std::vector<std::string> selectedInterestKeys;

    VQ_MEMBERS(availableInterestKeys, selectedInterestKeys);
};

struct SetProfileInterestsDto {
    std::vector<std::string> InterestKeys;

    VQ_MEMBERS(InterestKeys);
};

struct SetProfileInterestsResponseDto {
    ProfileInfoDto ProfileInfo;

    VQ_MEMBERS(ProfileInfo);
};

struct DeleteAccountDto {
    VQ_MEMBERS();
};

struct DeleteAccountResponseDto {
    VQ_MEMBERS();
};

struct PingOnlineDto {
    VQ_MEMBERS();
};

struct PingOnlineResponseDto {
    VQ_MEMBERS();
};

}  // namespace VelquorShared
