#pragma once

// How parts of speech are coloured and named, and fixed texts about the grammar of each target language, most of them
// in that language. Codes are compared exactly. A lookup that the tables cannot answer gives an empty text unless its
// comment says otherwise.

#include <utility>

#include "records/vocabulary/WordCategory.h"

namespace VelquorShared::VocabularyInfoHelper {

/// From the backend's abbreviations, such as "Adj". Any other text gives `Other`.
WordCategory MapToWordCategory(std::string_view category);
/// Only "P" is plural.
WordNumber MapToWordNumber(std::string_view number);
/// "#RRGGBB"; grey for a value that names no category.
std::string GetWordCategoryColorHex(WordCategory category);
/// The label and the colour of a phrase.
std::pair<std::string, std::string> GetPhraseCategoryDisplay();

/// Falls back on the enumerator's name.
std::string GetWordCategoryName(std::string_view targetLanguageCode, WordCategory category);
/// Falls back on the first three letters of the enumerator's name.
std::string GetWordCategoryAbbreviation(std::string_view targetLanguageCode, WordCategory category);
/// Falls back on the enumerator's name in lower case.
std::string GetWordNumberName(std::string_view targetLanguageCode, WordNumber number);

/// Abbreviations such as "M" and "F", always ending with "n/a".
std::vector<std::string> GetNounClasses(std::string_view targetLanguageCode);
std::string GetNounClassText(std::string_view targetLanguageCode, std::string_view abbreviation);
std::string GetNounClassDeterminer(std::string_view targetLanguageCode, std::string_view nounClassOrGender,
                                   WordNumber number);
std::string GetCanonicalNounFormExample(std::string_view targetLanguageCode, WordNumber number);
std::string GetVerbLemmaConjugationExample(std::string_view targetLanguageCode);

bool ShouldAlwaysCapitalizeCommonNouns(std::string_view targetLanguageCode);
bool ShouldAlwaysCapitalizeProperNouns(std::string_view targetLanguageCode);
std::string GetNounCapitalizationNote(std::string_view targetLanguageCode);
std::string GetProperNounCapitalizationNote(std::string_view targetLanguageCode);
std::string GetProperNounCapitalizationExamples(std::string_view targetLanguageCode);

}  // namespace VelquorShared::VocabularyInfoHelper
