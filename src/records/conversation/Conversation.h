/*
 * Defines the request and reply records for the life of a conversation. A start or continue reply
 * gives the conversation's uuid, which the later requests carry. Speaking, waiting, retrying and
 * asking for a goodbye each return the mission and context anew, so the app can replace its copies
 * after each of these turns. Unrecognised speech and the character's reaction have smaller replies
 * without them. The records hold no logic: related fields are not checked against one another, and
 * whoever fills them must keep them consistent.
 */
#pragma once

// The calls that open a conversation, take its turns and close it.

#include "records/character/CharacterAttributes.h"
#include "records/language/Language.h"
#include "records/progress/Difficulty.h"
#include "records/session/Mission.h"
#include "records/speech/Voices.h"
#include "records/vocabulary/Bookmarks.h"
#include "records/vocabulary/TextWithTokenInfoGameDto.h"

namespace VelquorShared {

// Comes with the replies that open a conversation and with those to its turns, so the settings
// below can change while the conversation is running.
struct ConversationContextGameInfoDto {
    /// Terms for the speech recogniser: those known from the start, and those that the last turn brought.
    std::vector<std::string> StableEntities;
    std::vector<std::string> NewlyRecognizedEntities;
    /// Retired.
    int PlayerLanguageSkillRank = 0;
    ResponseTimingOption ResponseTiming{};
    SuggestionTimingOption SuggestionTiming{};
    TranslationBehaviorOption TranslationBehavior{};

    VQ_MEMBERS(StableEntities, NewlyRecognizedEntities, PlayerLanguageSkillRank, ResponseTiming, SuggestionTiming,
               TranslationBehavior);
};

/// What using a saved word or phrase did to its familiarity.
struct FamiliarityUpdateDto {
    std::string Text;
    // The tier, score and progression are given as pairs from before and after the use, so a
    // change can be shown without remembering the old state.
    FamiliarityTier FromTier{};
    FamiliarityTier ToTier{};
    int FromScore = 0;
    int ToScore = 0;
    // A separate field, not computed from the two tiers, so whoever fills the record must make
    // them agree.
    bool TierUp = false;
    float FromProgression = 0;
    float ToProgression = 0;

    VQ_MEMBERS(Text, FromTier, ToTier, FromScore, ToScore, TierUp, FromProgression, ToProgression);
};

/// What one utterance earned.
struct PointsEarnedEventDto {
    // Stored, not computed from the amounts below; changing one of them leaves the total as it
    // was.
    int AmountTotal = 0;
    int AmountBase = 0;
    int AmountObjectiveBonus = 0;
    int AmountVocabularyBonus = 0;
    int AmountFluencyBonus = 0;
    bool ExcellentVocabulary = false;
    bool ExcellentFluency = false;

    VQ_MEMBERS(AmountTotal, AmountBase, AmountObjectiveBonus, AmountVocabularyBonus, AmountFluencyBonus,
               ExcellentVocabulary, ExcellentFluency);
};

struct StartConversationV2Dto {
    std::string SessionUuid;
    std::string CharacterUuid;
    int RoleId = 0;
    int MissionId = 0;
    // The only optional part of the request; the other ids have to be filled in for the start to
    // mean anything.
    std::optional<std::string> SpotUuid;

    VQ_MEMBERS(SessionUuid, CharacterUuid, RoleId, MissionId, SpotUuid);
};

struct StartConversationResponseV2Dto {
    std::string ConversationUuid;
    /// None when the learner speaks first.
    std::optional<std::string> FirstMessage;
    // The text, id, uuid and tokenised form of the first message are separate optionals. The types
    // do not tie them together, so test the one you are about to read.
    std::optional<int> FirstMessageId;
    std::optional<std::string> FirstMessageUuid;
    std::optional<TextWithTokenInfoGameDto> FirstMessageWithTokenInfo;
    /// Asks the app to take a headshot and upload it.
    bool IsCharacterMissingProfilePicture = false;
    LanguageGameDto TargetLanguage;
    ConversationMissionGameInfoDto Mission;
    /// Retired in favour of `AssistantVoiceV2`.
    std::optional<CharacterVoiceDto> AssistantVoice;
    AssistantVoiceGameV2Dto AssistantVoiceV2;
    // Optional here and in the continue reply, but always present in the replies to speaking and
    // waiting. Code that handles both kinds must allow for none.
    std::optional<ConversationContextGameInfoDto> Context;
    int BookmarksTotalCount = 0;

    VQ_MEMBERS(ConversationUuid, FirstMessage, FirstMessageId, FirstMessageUuid, FirstMessageWithTokenInfo,
               IsCharacterMissingProfilePicture, TargetLanguage, Mission, AssistantVoice, AssistantVoiceV2, Context,
               BookmarksTotalCount);
};

struct ContinueConversationDto {
    std::string ConversationUuid;

    VQ_MEMBERS(ConversationUuid);
};

// Has the same members as the start reply, with `ConversationFinished` added, so that the app can
// learn that there is nothing left to resume. A member added to one of the two usually belongs in
// the other as well.
struct ContinueConversationResponseDto {
    std::string ConversationUuid;
    std::optional<std::string> FirstMessage;
    std::optional<int> FirstMessageId;
    std::optional<std::string> FirstMessageUuid;
    std::optional<TextWithTokenInfoGameDto> FirstMessageWithTokenInfo;
    // Check this before letting the learner speak, since a conversation can be continued after it
    // has ended.
    bool ConversationFinished = false;
    bool IsCharacterMissingProfilePicture = false;
    LanguageGameDto TargetLanguage;
    ConversationMissionGameInfoDto Mission;
    std::optional<CharacterVoiceDto> AssistantVoice;
    AssistantVoiceGameV2Dto AssistantVoiceV2;
    std::optional<ConversationContextGameInfoDto> Context;
    int BookmarksTotalCount = 0;

    VQ_MEMBERS(ConversationUuid, FirstMessage, FirstMessageId, FirstMessageUuid, FirstMessageWithTokenInfo,
               ConversationFinished, IsCharacterMissingProfilePicture, TargetLanguage, Mission, AssistantVoice,
               AssistantVoiceV2, Context, BookmarksTotalCount);
};

// Both times are floats in seconds, so fractions survive: one and a half seconds is 1.5, not 1500.
struct SpeakInConversationV2Dto {
    std::string ConversationUuid;
    std::string Text;
    /// Seconds spoken.
    float Duration = 0;
    /// Seconds before the learner began.
    float Delay = 0;

    VQ_MEMBERS(ConversationUuid, Text, Duration, Delay);
};

struct SpeakInConversationResponseV2Dto {
    /// None when the character does not answer.
    std::optional<std::string> Text;
    std::optional<int> MessageId;
    std::optional<TextWithTokenInfoGameDto> TextWithTokenInfo;
    // A plain string, unlike `Text`, so it cannot be none. Use `Text` to tell whether the
    // character answered.
    std::string CharacterMessageUuid;
    std::string PlayerMessageUuid;
    // Separate from `Text`: a reply may carry a last line and end the conversation at once, so
    // both need handling.
    bool ConversationFinished = false;
    bool HasViolatedPolicy = false;
    ConversationMissionGameInfoDto Mission;
    ConversationContextGameInfoDto Context;
    PointsEarnedEventDto PointsEarnedEvent;
    // Empty when no familiarity changed, which needs no special case in a loop.
    std::vector<FamiliarityUpdateDto> FamiliarityUpdates;

    VQ_MEMBERS(Text, MessageId, TextWithTokenInfo, CharacterMessageUuid, PlayerMessageUuid, ConversationFinished,
               HasViolatedPolicy, Mission, Context, PointsEarnedEvent, FamiliarityUpdates);
};

/// Lets the character speak on.
struct WaitInConversationDto {
    std::string ConversationUuid;

    VQ_MEMBERS(ConversationUuid);
};

// Holds a character's message but none from the learner, so it has neither points nor familiarity
// updates. Unlike in the reply to speaking, the message's uuid is optional here.
struct WaitInConversationResponseDto {
    std::optional<std::string> Text;
    std::optional<TextWithTokenInfoGameDto> TextWithTokenInfo;
    std::optional<int> MessageId;
    std::optional<std::string> MessageUuid;
    ConversationMissionGameInfoDto Mission;
    ConversationContextGameInfoDto Context;

    VQ_MEMBERS(Text, TextWithTokenInfo, MessageId, MessageUuid, Mission, Context);
};

/// Withdraws the learner's latest message.
struct RetryInConversationDto {
    std::string ConversationUuid;
    std::string RetryMessageUuid;

    VQ_MEMBERS(ConversationUuid, RetryMessageUuid);
};

// Describes the character's message that is the latest again after the withdrawal, so the app can
// go back to it. The message fields are optional, which leaves room for a conversation where the
// learner spoke first.
struct RetryInConversationResponseDto {
    std::optional<std::string> LastCharacterMessageText;
    std::optional<int> LastCharacterMessageId;
    std::optional<std::string> LastCharacterMessageUuid;
    std::optional<TextWithTokenInfoGameDto> LastCharacterMessageWithTokenInfo;
    bool GotCoachInputFeedbackOnLastMessage = false;
    // The mission and context are sent again because the withdrawn message may have changed them;
    // keeping the old copies could leave its effects in place.
    ConversationMissionGameInfoDto Mission;
    ConversationContextGameInfoDto Context;

    VQ_MEMBERS(LastCharacterMessageText, LastCharacterMessageId, LastCharacterMessageUuid,
               LastCharacterMessageWithTokenInfo, GotCoachInputFeedbackOnLastMessage, Mission, Context);
};

struct RequestGoodbyeInConversationDto {
    std::string ConversationUuid;

    VQ_MEMBERS(ConversationUuid);
};

struct RequestGoodbyeInConversationResponseDto {
    std::optional<std::string> Text;
    // The name ends in `Dto` here, unlike `TextWithTokenInfo` in the replies to speaking and
    // waiting, so code shared between these replies cannot read it under one name.
    std::optional<TextWithTokenInfoGameDto> TextWithTokenInfoDto;
    std::optional<int> MessageId;
    std::optional<std::string> MessageUuid;
    ConversationMissionGameInfoDto Mission;
    ConversationContextGameInfoDto Context;

    VQ_MEMBERS(Text, TextWithTokenInfoDto, MessageId, MessageUuid, Mission, Context);
};

struct SpeechNotRecognizedDto {
    std::string ConversationUuid;
    /// The stock reactions that the backend should not pick again.
    std::vector<int> AlreadyUsedExpressionIds;

    VQ_MEMBERS(ConversationUuid, AlreadyUsedExpressionIds);
};

struct SpeechNotRecognizedResponseDto {
    std::string Text;
    // Add this to `AlreadyUsedExpressionIds` in the next request. After replies with 4 and then 9,
    // for instance, the list holds 4 and 9.
    int ExpressionId = 0;
    std::optional<TextWithTokenInfoGameDto> TextWithTokenInfo;

    VQ_MEMBERS(Text, ExpressionId, TextWithTokenInfo);
};

struct ReactToSpeakDto {
    std::string ConversationUuid;
    // The numeric id of the message, not its uuid; the two are separate members in the replies
    // that deliver messages.
    int LatestCharacterMessageId = 0;

    VQ_MEMBERS(ConversationUuid, LatestCharacterMessageId);
};

struct ReactToSpeakResponseDto {
    std::string ConversationUuid;
    // Repeats the id from the request, so a late reply can be matched to its message even if the
    // character has spoken since.
    int LatestCharacterMessageId = 0;
    /// The signed change in the character's affection.
    int AffectionScore = 0;

    VQ_MEMBERS(ConversationUuid, LatestCharacterMessageId, AffectionScore);
};

struct ExitConversationDto {
    /// None after a start that failed.
    std::optional<std::string> ConversationUuid;
    // Whole seconds, unlike the fractional times sent with an utterance.
    int ConversationDurationSeconds = 0;

    VQ_MEMBERS(ConversationUuid, ConversationDurationSeconds);
};

// Carries no data, so a caller learns nothing from it beyond the fact that the reply came.
struct ExitConversationResponseDto {
    VQ_MEMBERS();
};

}  // namespace VelquorShared
