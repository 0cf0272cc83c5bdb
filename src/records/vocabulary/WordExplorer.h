#pragma once

// Explaining and translating a selection. `Context` is the whole text that it was made in; the indices count its UTF-16
// code units, and the end is included.

#include "records/vocabulary/Bookmarks.h"
#include "records/vocabulary/WordCategory.h"

namespace VelquorShared {

struct ExploreWordDto {
    std::string TargetLanguageShortName;
    std::string OriginLanguageShortName;
    std::string Word;
    std::string Context;
    int WordStartIndex = 0;
    int WordEndIndex = 0;
    std::optional<std::string> ConversationUuid;

    VQ_MEMBERS(TargetLanguageShortName, OriginLanguageShortName, Word, Context, WordStartIndex, WordEndIndex,
               ConversationUuid);
};

struct ExploreWordResponseDto {
    std::string Word;
    std::string Phonetics;
    VelquorShared::WordCategory WordCategory{};
    std::string WordCategoryName;
    std::string WordCategoryAbbreviation;
    std::string Definition;
    /// This and the three texts after it are empty where they do not apply.
    std::string NounGender;
    std::string NounGenderAbbreviation;
    std::string VerbConjugation;
    std::string Number;
    /// Asks the app to fetch the translation unprompted.
    bool ShouldAutoTranslate = false;
    std::optional<BookmarkInfoDto> ExistingBookmark;
    std::optional<FamiliarityTier> ExistingFamiliarityTier;

    VQ_MEMBERS(Word, Phonetics, WordCategory, WordCategoryName, WordCategoryAbbreviation, Definition, NounGender,
               NounGenderAbbreviation, VerbConjugation, Number, ShouldAutoTranslate, ExistingBookmark,
               ExistingFamiliarityTier);
};

struct ExplorePhraseDto {
    std::string TargetLanguageShortName;
    std::string OriginLanguageShortName;
    std::string Phrase;
    std::string Context;
    int PhraseStartIndex = 0;
    int PhraseEndIndex = 0;
    std::optional<std::string> ConversationUuid;

    VQ_MEMBERS(TargetLanguageShortName, OriginLanguageShortName, Phrase, Context, PhraseStartIndex, PhraseEndIndex,
               ConversationUuid);
};

struct ExplorePhraseResponseDto {
    std::string Phrase;
    bool ShouldAutoTranslate = false;
    std::optional<BookmarkInfoDto> ExistingBookmark;
    std::optional<FamiliarityTier> ExistingFamiliarityTier;

    VQ_MEMBERS(Phrase, ShouldAutoTranslate, ExistingBookmark, ExistingFamiliarityTier);
};

struct TranslateWordDto {
    std::string TargetLanguageShortName;
    std::string OriginLanguageShortName;
    std::string Word;
    std::string Context;
    int WordStartIndex = 0;
    int WordEndIndex = 0;
    std::string Definition;
    std::string Category;

    VQ_MEMBERS(TargetLanguageShortName, OriginLanguageShortName, Word, Context, WordStartIndex, WordEndIndex,
               Definition, Category);
};

struct TranslateWordResponseDto {
    std::string WordTranslated;
    std::string DefinitionTranslated;
    std::string CategoryTranslated;

    VQ_MEMBERS(WordTranslated, DefinitionTranslated, CategoryTranslated);
};

struct TranslatePhraseDto {
    std::string TargetLanguageShortName;
    std::string OriginLanguageShortName;
    std::string Phrase;
    std::string Context;
    int PhraseStartIndex = 0;
    int PhraseEndIndex = 0;

    VQ_MEMBERS(TargetLanguageShortName, OriginLanguageShortName, Phrase, Context, PhraseStartIndex, PhraseEndIndex);
};

struct TranslatePhraseResponseDto {
    std::string PhraseTranslated;

    VQ_MEMBERS(PhraseTranslated);
};

/// Reports that the learner has heard most of a spoken text.
struct ListenToVocabularyDto {
    /// None for a line that was streamed.
    std::optional<std::string> LanguageCode;
    std::string Text;
    std::optional<std::string> ConversationUuid;

    VQ_MEMBERS(LanguageCode, Text, ConversationUuid);
};

struct ListenToVocabularyResponseDto {
    VQ_MEMBERS();
};

}  // namespace VelquorShared
