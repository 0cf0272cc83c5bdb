/*
 * Holds the records for reading back a session's transcript: a request that names a session by
 * UUID and a response that wraps the whole transcript. A transcript has the target language, the
 * level and an optional summary once, and a list of conversations that each carry their own
 * player, character and mission details. Within a conversation the character, player and coach
 * messages sit in separate lists, so a reader has to merge them. Character and player messages
 * also keep a plain copy of their text, which has to be refreshed when the tokenized text changes.
 */
#pragma once

#include "records/character/Character.h"
#include "records/city/City.h"
#include "records/city/Level.h"
#include "records/language/Language.h"
#include "records/profile/Pictures.h"
#include "records/session/Mission.h"
#include "records/session/SessionResults.h"
#include "records/speech/Voices.h"
#include "records/vocabulary/TextWithTokenInfoGameDto.h"

namespace VelquorShared {

struct SessionTranscriptDto {
    struct CharacterMessageDto {
        std::string Uuid;
        TextWithTokenInfoGameDto TextWithTokenInfo;
        DateTime CreatedAt;

        // Initializers run in declaration order, so `TextWithTokenInfo` must stay declared above
        // this line; otherwise the copy would read a member that is not yet constructed.
        std::string Text = TextWithTokenInfo.Text;

        // Changing `TextWithTokenInfo` later leaves `Text` as it was until this runs. If its text
        // goes from "Hola" to "Adiós", `Text` reads "Hola" before the call and "Adiós" after it.
        void Derive() { Text = TextWithTokenInfo.Text; }

        VQ_MEMBERS(Uuid, Text, TextWithTokenInfo, CreatedAt);
        VQ_DERIVED(Text);
    };

    struct PlayerMessageDto {
        std::string Uuid;
        TextWithTokenInfoGameDto TextWithTokenInfo;
        bool HasViolatedPolicy = false;
        DateTime CreatedAt;

        // Copied once at construction, as in `CharacterMessageDto`, and bound by the same
        // declaration order.
        std::string Text = TextWithTokenInfo.Text;

        void Derive() { Text = TextWithTokenInfo.Text; }

        VQ_MEMBERS(Uuid, Text, TextWithTokenInfo, HasViolatedPolicy, CreatedAt);
        VQ_DERIVED(Text);
    };

    struct CoachInputFeedbackDto {
        std::string Uuid;
        std::string Text;
        std::string LoadingText;
        /// The learner's message that the comment follows.
        std::string FeedbackForMessageUuid;
        DateTime CreatedAt;

        VQ_MEMBERS(Uuid, Text, LoadingText, FeedbackForMessageUuid, CreatedAt);
    };

    /// The three lists of messages interleave by `CreatedAt`.
    struct ConversationTranscriptDto {
        std::string ConversationUuid;
        std::string PlayerName;
        std::optional<ProfilePictureGameDto> PlayerProfilePicture;
        /// Hours to add to the times of the messages.
        int TimezoneOffset = 0;
        // The type is qualified because the member takes the same name and hides it inside this
        // struct.
        VelquorShared::TimeSystem TimeSystem{};
        std::string CharacterUuid;
        std::string CharacterName;
        std::optional<CharacterProfilePictureDto> CharacterProfilePicture;
        CharacterRoleGameDto CharacterRole;
        /// Retired in favour of `CharacterVoiceV2`.
        std::optional<CharacterVoiceGameDto> CharacterVoice;
        CharacterVoiceGameV2Dto CharacterVoiceV2;
        std::vector<CharacterMessageDto> CharacterMessages;
        std::vector<PlayerMessageDto> PlayerMessages;
        std::vector<CoachInputFeedbackDto> CoachInputFeedbacks;
        std::optional<MissionGameDto> Mission;

        VQ_MEMBERS(ConversationUuid, PlayerName, PlayerProfilePicture, TimezoneOffset, TimeSystem, CharacterUuid,
                   CharacterName, CharacterProfilePicture, CharacterRole, CharacterVoice, CharacterVoiceV2,
                   CharacterMessages, PlayerMessages, CoachInputFeedbacks, Mission);
    };

    std::string SessionUuid;
    LanguageGameDto TargetLanguage;
    std::vector<ConversationTranscriptDto> ConversationTranscripts;
    LevelGameDto Level;
    std::optional<SessionSummaryDto> SessionSummary;
    // Empty is distinct from a rank of 0.
    std::optional<int> SkillRankAtStart;

    VQ_MEMBERS(SessionUuid, TargetLanguage, ConversationTranscripts, Level, SessionSummary, SkillRankAtStart);
};

struct GetSessionTranscriptDto {
    std::string SessionUuid;

    VQ_MEMBERS(SessionUuid);
};

struct GetSessionTranscriptResponseDto {
    SessionTranscriptDto SessionTranscript;

    VQ_MEMBERS(SessionTranscript);
};

}  // namespace VelquorShared
