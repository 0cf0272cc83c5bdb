/*
 * Holds plain data for the administration site: profiles, conversations, their messages and
 * summaries on the way out, and log-in, registration and new messages on the way in. The structs
 * carry no logic except the link in the profile detail, which is filled by a separate call.
 * Records refer to each other by integer ids, while the two profile views hold their own ids as
 * text.
 */
#pragma once

// The administrators' views and requests. The app uses none of them.

#include "records/wire/Record.h"

namespace VelquorShared {

// The members also appear in `ProfileDetailAdminDto` with the same types, but the two structs
// share no base, so a change to one must be repeated in the other.
struct ProfileAdminDto {
    std::string Id;
    std::string Uuid;
    std::string UserId;
    std::string UserUuid;
    std::optional<std::string> PlayerName;
    std::optional<std::string> Email;
    std::optional<int> SelectedCityId;
    // Empty when there is no such moment, unlike `CreatedAt`, which always holds a value.
    std::optional<DateTime> LastOnlineAt;
    std::optional<DateTime> LastSessionAt;
    DateTime CreatedAt;

    VQ_MEMBERS(Id, Uuid, UserId, UserUuid, PlayerName, Email, SelectedCityId, LastOnlineAt, LastSessionAt, CreatedAt);
};

struct ProfileDetailAdminDto {
    std::string Id;
    std::string Uuid;
    std::string UserId;
    std::string UserUuid;
    std::optional<std::string> PlayerName;
    std::optional<std::string> Email;
    std::optional<std::string> AuthProvider;
    std::optional<int> SelectedCityId;
    std::optional<int> SelectedOriginLanguageId;
    std::optional<int> SelectedTargetLanguageId;
    bool IsUsingAdvancedAi = false;
    bool IsUsingAdvancedVoice = false;
    bool OptInMarketingEmail = false;
    int TotalVorns = 0;
    // Text and not a number, unlike `TotalVorns`, so it must be parsed before any arithmetic.
    std::string TotalPlaytimeMinutes;
    std::optional<std::string> LastAppVersion;
    int TimeZoneOffset = 0;
    std::optional<DateTime> LastOnlineAt;
    std::optional<DateTime> LastSessionAt;
    std::optional<DateTime> FirstSessionCompletedAt;
    std::optional<DateTime> LastNotificationCharacterMessageAt;
    DateTime CreatedAt;
    // Stays empty until `SetCreateAdminMessageLink` is called, and does not follow later changes
    // to `Id`.
    std::string CreateAdminMessageLink;

    // The profile id is a parameter and is not read from this object, so the caller decides which
    // id goes into the link. Both views are needed only during the call, because the result is a
    // new string.
    void SetCreateAdminMessageLink(std::string_view webAdminEndpoint, std::string_view profileId);

    VQ_MEMBERS(Id, Uuid, UserId, UserUuid, PlayerName, Email, AuthProvider, SelectedCityId, SelectedOriginLanguageId,
               SelectedTargetLanguageId, IsUsingAdvancedAi, IsUsingAdvancedVoice, OptInMarketingEmail, TotalVorns,
               TotalPlaytimeMinutes, LastAppVersion, TimeZoneOffset, LastOnlineAt, LastSessionAt,
               FirstSessionCompletedAt, LastNotificationCharacterMessageAt, CreatedAt, CreateAdminMessageLink);
};

struct ProfileSummaryAdminDto {
    int Id = 0;
    std::string Text;
    int LanguageId = 0;
    int CharacterId = 0;
    int ProfileId = 0;
    DateTime CreatedAt;

    VQ_MEMBERS(Id, Text, LanguageId, CharacterId, ProfileId, CreatedAt);
};

struct ConversationAdminDto {
    int Id = 0;
    int LanguageId = 0;
    std::optional<int> ScenarioId;
    std::optional<int> MissionId;
    int ProfileId = 0;
    int SessionId = 0;
    int CharacterId = 0;
    DateTime CreatedAt;

    VQ_MEMBERS(Id, LanguageId, ScenarioId, MissionId, ProfileId, SessionId, CharacterId, CreatedAt);
};

struct ConversationMessageAdminDto {
    int Id = 0;
    std::string Text;
    bool ContainsQuestion = false;
    int ConversationId = 0;
    // Can be empty here, while a message summary has a plain `CharacterId`; check it before use.
    std::optional<int> CharacterId;
    DateTime CreatedAt;

    VQ_MEMBERS(Id, Text, ContainsQuestion, ConversationId, CharacterId, CreatedAt);
};

struct ConversationMessageSummaryAdminDto {
    int Id = 0;
    std::string Text;
    int ConversationId = 0;
    int CharacterId = 0;
    int ProfileId = 0;
    DateTime CreatedAt;

    VQ_MEMBERS(Id, Text, ConversationId, CharacterId, ProfileId, CreatedAt);
};

struct NotificationCharacterMessageAdminDto {
    int Id = 0;
    std::string Text;
    bool IsActive = false;
    bool IsRead = false;
    bool IsNotificationClicked = false;
    int ProfileId = 0;
    int CharacterId = 0;
    int LevelId = 0;
    int MissionId = 0;
    // Empty when no push service id is known for the message.
    std::optional<std::string> PushServiceId;
    int LanguageId = 0;
    DateTime CreatedAt;

    VQ_MEMBERS(Id, Text, IsActive, IsRead, IsNotificationClicked, ProfileId, CharacterId, LevelId, MissionId,
               PushServiceId, LanguageId, CreatedAt);
};

// Logging in goes by email; `Username` is given only at registration.
struct LoginAdminRequestDto {
    std::string Email;
    std::string Password;

    VQ_MEMBERS(Email, Password);
};

struct RegisterAdminRequestDto {
    std::string Username;
    std::string Email;
    std::string Password;

    VQ_MEMBERS(Username, Email, Password);
};

struct CreateAdminMessageDto {
    std::string Message;
    bool AutoLocalize = false;
    // An integer, while the profile views hold `Id` as text, so an id taken from a view must be
    // converted first.
    int ProfileId = 0;
    std::optional<int> SessionFeedbackId;

    VQ_MEMBERS(Message, AutoLocalize, ProfileId, SessionFeedbackId);
};

}  // namespace VelquorShared
