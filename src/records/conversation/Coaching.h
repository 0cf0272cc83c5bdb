/*
 * Defines the requests and replies for help during a conversation. Suggestions and coach feedback
 * are requested by conversation, whereas speech analysis is requested by the uuid of a transcript.
 * The records hold data only, apart from one reply that derives a list from its single suggestion
 * and one that answers whether there is feedback.
 */
#pragma once

// Help within a conversation: suggested replies, the analysis of an utterance and the coach's comment on it.

#include "records/vocabulary/TextWithTokenInfoGameDto.h"

namespace VelquorShared {

VQ_ENUM(ContextualAppropriateness, Inappropriate, Somewhat, Mostly, Fully);
VQ_ENUM(GrammaticalCorrectness, WrongLanguage, ManyMistakes, SomeMistakes, MostlyCorrect, Perfect);

struct ConversationSuggestionDto {
    std::string Text;
    // Held separately from `Text` and not derived from it, so both must be set.
    TextWithTokenInfoGameDto TextWithTokenInfo;

    VQ_MEMBERS(Text, TextWithTokenInfo);
};

struct SuggestForConversationV2Dto {
    std::string ConversationUuid;
    /// The position of the card that asks, from 0.
    int Index = 0;

    VQ_MEMBERS(ConversationUuid, Index);
};

struct SuggestForConversationResponseV2Dto {
    ConversationSuggestionDto Suggestion;

    // Offers the one suggestion as a list too. It must follow `Suggestion`, which its initialiser
    // copies.
    std::vector<ConversationSuggestionDto> Suggestions = {Suggestion};

    // Replaces the whole list, so entries added by hand are lost and exactly one remains.
    void Derive() { Suggestions = {Suggestion}; }

    VQ_MEMBERS(Suggestion, Suggestions);
    VQ_DERIVED(Suggestions);
};

/// Asks for a suggestion made from what the learner said.
struct GetCustomSuggestionDto {
    std::string ConversationUuid;
    std::string Text;
    int Index = 0;

    VQ_MEMBERS(ConversationUuid, Text, Index);
};

struct GetCustomSuggestionResponseDto {
    std::string ConversationUuid;
    std::string Suggestion;
    TextWithTokenInfoGameDto SuggestionWithTokenInfo;

    VQ_MEMBERS(ConversationUuid, Suggestion, SuggestionWithTokenInfo);
};

struct GetSpeechAnalysisDto {
    std::string SpeechTranscriptUuid;

    VQ_MEMBERS(SpeechTranscriptUuid);
};

struct GetSpeechAnalysisResponseDto {
    TextWithTokenInfoGameDto PlayerMessageWithTokenInfo;
    bool IndicateFeedback = false;
    // Qualified because the member takes the name of its type, as does the one below.
    VelquorShared::GrammaticalCorrectness GrammaticalCorrectness{};
    VelquorShared::ContextualAppropriateness ContextualAppropriateness{};

    // Depends on the flag alone; the two grades are not consulted, so a low grade does not by
    // itself count as feedback.
    bool HasFeedback() const { return IndicateFeedback; }

    VQ_MEMBERS(PlayerMessageWithTokenInfo, IndicateFeedback, GrammaticalCorrectness, ContextualAppropriateness);
};

struct GetCoachInputFeedbackV2Dto {
    std::string ConversationUuid;
    std::string FeedbackForMessageUuid;

    VQ_MEMBERS(ConversationUuid, FeedbackForMessageUuid);
};

struct GetCoachInputFeedbackResponseDto {
    std::string ConversationUuid;
    std::string CoachInputFeedbackUuid;
    std::string Text;

    VQ_MEMBERS(ConversationUuid, CoachInputFeedbackUuid, Text);
};

}  // namespace VelquorShared
