/*
 * Defines requests and replies that build on each other. A session is started first, its uuid and
 * a character's uuid start a conversation, and the conversation's uuid then goes into the calls to
 * speak, suggest and get coaching.
 */
#pragma once

// The earlier forms of calls that have a V2. The app no longer sends them.

#include "records/admin/StoredConversation.h"
#include "records/character/Character.h"
#include "records/character/CharacterAttributes.h"
#include "records/conversation/Coaching.h"
#include "records/conversation/Conversation.h"

namespace VelquorShared {

struct StartSessionDto {
    int LevelId = 0;
    std::optional<std::string> ScenarioKey;

    VQ_MEMBERS(LevelId, ScenarioKey);
};

struct StartSessionResponseDto {
    SessionDto Session;
    CharacterGameDto Character;

    VQ_MEMBERS(Session, Character);
};

struct StartConversationDto {
    std::string SessionUuid;
    std::string CharacterUuid;

    VQ_MEMBERS(SessionUuid, CharacterUuid);
};

struct StartConversationResponseDto {
    std::string ConversationUuid;
    // A conversation may open without a message, so check this before showing or speaking it.
    std::optional<std::string> FirstMessage;
    CharacterVoiceDto AssistantVoice;
    std::optional<ConversationContextGameInfoDto> Context;

    VQ_MEMBERS(ConversationUuid, FirstMessage, AssistantVoice, Context);
};

struct SpeakInConversationDto {
    std::string ConversationUuid;
    std::string Text;
    float Duration = 0;
    float Delay = 0;

    VQ_MEMBERS(ConversationUuid, Text, Duration, Delay);
};

struct SpeakInConversationResponseDto {
    std::optional<std::string> Text;
    bool ConversationFinished = false;
    // Always present here, while the reply that starts a conversation may lack its context.
    ConversationContextGameInfoDto Context;
    PointsEarnedEventDto PointsEarnedEvent;

    VQ_MEMBERS(Text, ConversationFinished, Context, PointsEarnedEvent);
};

struct SuggestForConversationDto {
    std::string ConversationUuid;
    int SuggestionsAmount = 0;

    VQ_MEMBERS(ConversationUuid, SuggestionsAmount);
};

struct SuggestForConversationResponseDto {
    ConversationSuggestionDto Suggestion;

    // Must stay below `Suggestion`: members are initialised in declaration order, and this one
    // copies it.
    std::vector<ConversationSuggestionDto> Suggestions = {Suggestion};

    // The list holds a copy, so it goes stale when `Suggestion` is assigned. After setting it to
    // A, the list still has its old single element until this call makes it {A}. Earlier contents
    // are replaced, so the list has exactly one element afterwards.
    void Derive() { Suggestions = {Suggestion}; }

    VQ_MEMBERS(Suggestion, Suggestions);
    VQ_DERIVED(Suggestions);
};

struct GetCoachInputFeedbackDto {
    std::string ConversationUuid;
    std::string PlayerMessage;
    // A numeric message id, although the conversation itself is given by uuid.
    std::optional<int> LatestCharacterMessageId;

    VQ_MEMBERS(ConversationUuid, PlayerMessage, LatestCharacterMessageId);
};

}  // namespace VelquorShared
