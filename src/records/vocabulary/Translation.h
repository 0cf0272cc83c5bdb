/*
 * Defines the records that ask for a translation of a text, a conversation message or a suggested
 * reply, the one reply they share, and the stored form of a translation; each lists its fields in
 * `VQ_MEMBERS`.
 */
#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

// Values count up from 0, so `Other` is 11, while `LanguageName` is fixed at 14 and leaves 12 and
// 13 without a name. An entry inserted earlier would shift those after it up to `Other`.
VQ_ENUM(TranslationType, WordLookup, Objective, LevelDescription, PromptTemplate, MissionDescription, WordExplorerWord,
        WordExplorerDefinition, WordExplorerCategory, WordExplorerPhrase, CityName, ConversationMessage, Other,
        LanguageName = 14);

struct TranslateTextDto {
    std::string Text;
    std::string LanguageCodeFrom;
    std::string LanguageCodeTo;

    VQ_MEMBERS(Text, LanguageCodeFrom, LanguageCodeTo);
};

struct TranslateConversationMessageDto {
    std::string Text;
    std::optional<std::string> MessageUuid;
    std::string LanguageCodeFrom;
    std::string LanguageCodeTo;

    VQ_MEMBERS(Text, MessageUuid, LanguageCodeFrom, LanguageCodeTo);
};

struct TranslateConversationSuggestionDto {
    std::string Text;
    std::optional<std::string> ReplyToMessageUuid;
    std::string LanguageCodeFrom;
    std::string LanguageCodeTo;

    VQ_MEMBERS(Text, ReplyToMessageUuid, LanguageCodeFrom, LanguageCodeTo);
};

/// The reply to all three requests.
struct TranslateTextResponseDto {
    std::string Translation;
    std::string Original;
    std::string LanguageCodeFrom;
    std::string LanguageCodeTo;

    VQ_MEMBERS(Translation, Original, LanguageCodeFrom, LanguageCodeTo);
};

/// A translation as the backend stores it.
struct TranslationDto {
    int Id = 0;
    std::string TextFrom;
    std::string TextTo;
    std::optional<std::string> Context;
    // Languages are given by number here, not by code as in the requests.
    int FromLanguageId = 0;
    int ToLanguageId = 0;
    TranslationType Type{};

    VQ_MEMBERS(Id, TextFrom, TextTo, Context, FromLanguageId, ToLanguageId, Type);
};

}  // namespace VelquorShared
