/*
 * Carries messages from characters to the app, along with the requests that fetch one message,
 * mark it as read or list the learner's relationships. The list reply holds only light indicators,
 * and an indicator's message uuid is what the fetch and mark requests take. The full message
 * repeats its plain text in a derived member, which must be refreshed whenever the tokenised text
 * changes.
 */
#pragma once

// Messages that characters write to the learner between sessions.

#include "records/character/Relationship.h"
#include "records/city/Level.h"
#include "records/language/Language.h"
#include "records/session/Mission.h"
#include "records/speech/Voices.h"
#include "records/vocabulary/TextWithTokenInfoGameDto.h"

namespace VelquorShared {

struct NotificationCharacterMessageGameDto {
    std::string Uuid;
    TextWithTokenInfoGameDto MessageWithTokenInfo;
    bool IsRead = false;
    LanguageGameDto TargetLanguage;
    /// Retired in favour of `CharacterVoiceV2`.
    std::optional<CharacterVoiceGameDto> CharacterVoice;
    CharacterVoiceGameV2Dto CharacterVoiceV2;
    CharacterRelationshipGameDto CharacterRelationship;
    /// Where the session that the message proposes takes place.
    LevelGameDto Level;
    MissionGameDto Mission;

    // Declared after `MessageWithTokenInfo` because initialisers run in declaration order; placed
    // earlier, it would read a member that is not yet constructed.
    std::string Message = MessageWithTokenInfo.Text;

    // Repeats the initialiser for a record that was filled after construction, when the
    // initialiser has already run.
    void Derive() { Message = MessageWithTokenInfo.Text; }

    VQ_MEMBERS(Uuid, Message, MessageWithTokenInfo, IsRead, TargetLanguage, CharacterVoice, CharacterVoiceV2,
               CharacterRelationship, Level, Mission);
    VQ_DERIVED(Message);
};

struct NotificationCharacterMessageIndicatorGameDto {
    std::string CharacterUuid;
    std::string NotificationCharacterMessageUuid;
    bool IsRead = false;

    VQ_MEMBERS(CharacterUuid, NotificationCharacterMessageUuid, IsRead);
};

struct UnreadMessagesInfoDto {
    int UnreadMessagesAmount = 0;

    VQ_MEMBERS(UnreadMessagesAmount);
};

struct GetNotificationCharacterMessageDto {
    std::string NotificationCharacterMessageUuid;

    VQ_MEMBERS(NotificationCharacterMessageUuid);
};

/// The reply is a bare bool.
struct MarkNotificationCharacterMessageAsReadDto {
    std::string NotificationCharacterMessageUuid;
    bool ClickedOnSystemNotification = false;

    VQ_MEMBERS(NotificationCharacterMessageUuid, ClickedOnSystemNotification);
};

struct GetGameMenuRelationshipsDto {
    VQ_MEMBERS();
};

struct GameMenuCityHomeRelationshipsResponse {
    std::vector<CharacterRelationshipGameDto> Relationships;
    // An entry belongs to the relationship with the same `CharacterUuid`; the two lists are not
    // paired by position.
    std::vector<NotificationCharacterMessageIndicatorGameDto> NotificationMessages;

    VQ_MEMBERS(Relationships, NotificationMessages);
};

}  // namespace VelquorShared
