/*
 * Answers questions about parts of speech from two sources: `CATEGORIES`, which serves every
 * language, and the `Grammar` entry of the target language. The language lookups fetch that entry
 * through `Grammar::Of` on each call and keep no state. Category names, number names and noun
 * examples are read with `TextAt`, which turns a bad index into an empty text. For names and
 * abbreviations `OrElse` then puts in the enumerator's name, so a language without an entry still
 * gets a label.
 */
#include "records/vocabulary/VocabularyInfoHelper.h"

#include "engine/core/Strings.h"
#include "records/vocabulary/Grammar.h"

namespace VelquorShared::VocabularyInfoHelper {
namespace {

using Velquor::EnumName;

constexpr size_t FALLBACK_ABBREVIATION_LENGTH = 3;

constexpr std::string_view BLUE = "#5876F5";
constexpr std::string_view RED = "#EB4747";
constexpr std::string_view GREEN = "#4EBC5A";
constexpr std::string_view TEAL = "#2BC2BC";
constexpr std::string_view GREY = "#767676";
constexpr std::string_view PURPLE = "#A03EF1";

struct CategoryInfo {
    WordCategory category;
    std::string_view backendAbbreviation;
    std::string_view color;
};

// `Other` is the one category without a row, and both searches cover it with their fallback:
// `Other` for an unknown abbreviation, grey for the colour. Rows are found by content, so their
// order need not follow the enumeration.
constexpr CategoryInfo CATEGORIES[] = {
    {WordCategory::Noun, "N", BLUE},
    {WordCategory::Pronoun, "Pron", BLUE},
    {WordCategory::ProperNoun, "PropN", BLUE},
    {WordCategory::Verb, "V", RED},
    {WordCategory::Adjective, "Adj", GREEN},
    {WordCategory::Adverb, "Adv", GREEN},
    {WordCategory::Article, "Art", GREEN},
    {WordCategory::Determiner, "Det", GREEN},
    {WordCategory::Preposition, "Prep", TEAL},
    {WordCategory::Postposition, "Post", TEAL},
    {WordCategory::Conjunction, "Conj", TEAL},
    {WordCategory::Adposition, "Adp", TEAL},
    {WordCategory::Interjection, "Interj", GREY},
    {WordCategory::Numeral, "Num", GREY},
    {WordCategory::Particle, "Part", PURPLE},
    {WordCategory::Auxiliary, "Aux", PURPLE},
    {WordCategory::Clitic, "Clit", PURPLE},
};

/// Empty for a value outside the enumeration.
template <size_t COUNT, class Enumeration>
std::string TextAt(const std::array<std::string_view, COUNT>& texts, Enumeration value) {
    // A negative value becomes a huge unsigned index, so the one comparison below rejects both
    // ends.
    const auto index = static_cast<size_t>(value);
    return index < COUNT ? std::string(texts[index]) : std::string();
}

std::string OrElse(std::string text, std::string fallback) {
    return text.empty() ? std::move(fallback) : std::move(text);
}

// The pointer leads into the grammar's own vector and is valid only while that stays unchanged.
// Null when no class has exactly this abbreviation; the first wins if two share it.
const Grammar::NounClass* FindNounClass(const Grammar& grammar, std::string_view abbreviation) {
    const auto found = std::ranges::find(grammar.nounClasses, abbreviation, &Grammar::NounClass::abbreviation);
    return found == grammar.nounClasses.end() ? nullptr : &*found;
}

}  // namespace

WordCategory MapToWordCategory(std::string_view category) {
    const auto found = std::ranges::find(CATEGORIES, category, &CategoryInfo::backendAbbreviation);
    return found == std::end(CATEGORIES) ? WordCategory::Other : found->category;
}

WordNumber MapToWordNumber(std::string_view number) {
    return number == "P" ? WordNumber::Plural : WordNumber::Singular;
}

std::string GetWordCategoryColorHex(WordCategory category) {
    const auto found = std::ranges::find(CATEGORIES, category, &CategoryInfo::category);
    return std::string(found == std::end(CATEGORIES) ? GREY : found->color);
}

std::pair<std::string, std::string> GetPhraseCategoryDisplay() {
    return {"[ ]", "#64B5F6"};
}

std::string GetWordCategoryName(std::string_view targetLanguageCode, WordCategory category) {
    return OrElse(TextAt(Grammar::Of(targetLanguageCode).categoryNames, category), EnumName(category));
}

// Without a text in the table, Noun becomes "Nou". That is not the backend's "N", so
// `MapToWordCategory` would not read it back.
std::string GetWordCategoryAbbreviation(std::string_view targetLanguageCode, WordCategory category) {
    return OrElse(TextAt(Grammar::Of(targetLanguageCode).categoryAbbreviations, category),
                  EnumName(category).substr(0, FALLBACK_ABBREVIATION_LENGTH));
}

std::string GetWordNumberName(std::string_view targetLanguageCode, WordNumber number) {
    return OrElse(TextAt(Grammar::Of(targetLanguageCode).numberNames, number),
                  Velquor::Strings::ToLower(EnumName(number)));
}

std::vector<std::string> GetNounClasses(std::string_view targetLanguageCode) {
    std::vector<std::string> classes;
    for (const auto& nounClass : Grammar::Of(targetLanguageCode).nounClasses) {
        classes.emplace_back(nounClass.abbreviation);
    }
    // A language without noun classes still gets a list of one.
    classes.emplace_back("n/a");
    return classes;
}

std::string GetNounClassText(std::string_view targetLanguageCode, std::string_view abbreviation) {
    const auto* nounClass = FindNounClass(Grammar::Of(targetLanguageCode), abbreviation);
    return nounClass ? std::string(nounClass->name) : std::string();
}

std::string GetNounClassDeterminer(std::string_view targetLanguageCode, std::string_view nounClassOrGender,
                                   WordNumber number) {
    const Grammar& grammar = Grammar::Of(targetLanguageCode);
    // The shared plural comes before the class search, so a plural gets it even when the class is
    // unknown.
    if (number == WordNumber::Plural && !grammar.pluralDeterminer.empty()) return std::string(grammar.pluralDeterminer);

    const auto* nounClass = FindNounClass(grammar, nounClassOrGender);
    if (!nounClass) return {};
    const auto& [singular, plural] = nounClass->determiners;
    // Equal forms are returned without looking at `number`. Otherwise it selects the entry: with
    // "la" and "las", Singular (0) gives "la" and Plural (1) gives "las".
    return singular == plural ? std::string(singular) : TextAt(nounClass->determiners, number);
}

std::string GetCanonicalNounFormExample(std::string_view targetLanguageCode, WordNumber number) {
    return TextAt(Grammar::Of(targetLanguageCode).nounExamples, number);
}

std::string GetVerbLemmaConjugationExample(std::string_view targetLanguageCode) {
    const std::string_view example = Grammar::Of(targetLanguageCode).verbExample;
    // The sentence ends in a space, so more text can follow it directly. Without an example there
    // is no bare label either.
    return example.empty() ? std::string() : fmt::format("Example: {}. ", example);
}

bool ShouldAlwaysCapitalizeCommonNouns(std::string_view targetLanguageCode) {
    return Grammar::Of(targetLanguageCode).capitals == Grammar::Capitals::AllNouns;
}

bool ShouldAlwaysCapitalizeProperNouns(std::string_view targetLanguageCode) {
    // Relies on the order of `Capitals`: `NamesAndDates` (2) and `AllNouns` (3) pass, `Unstated`
    // (0) and `Names` (1) do not. A language that capitalizes names but not weekdays therefore
    // gives false here and has its own branch in `GetProperNounCapitalizationNote`.
    return Grammar::Of(targetLanguageCode).capitals >= Grammar::Capitals::NamesAndDates;
}

std::string GetNounCapitalizationNote(std::string_view targetLanguageCode) {
    return ShouldAlwaysCapitalizeCommonNouns(targetLanguageCode) ? "Make sure to always capitalize nouns." : "";
}

std::string GetProperNounCapitalizationNote(std::string_view targetLanguageCode) {
    if (ShouldAlwaysCapitalizeProperNouns(targetLanguageCode)) {
        return "Capitalize names of people, countries, cities, brands, weekdays, and months.";
    }
    // Only `Unstated` and `Names` get this far; `Unstated` falls through to an empty note, so no
    // rule is claimed for it.
    if (Grammar::Of(targetLanguageCode).capitals == Grammar::Capitals::Names) {
        return "Capitalize names of people, countries, cities, and brands. "
               "Do not capitalize weekdays, months, or adjectives derived from proper nouns.";
    }
    return {};
}

std::string GetProperNounCapitalizationExamples(std::string_view targetLanguageCode) {
    return std::string(Grammar::Of(targetLanguageCode).properNounExamples);
}

}  // namespace VelquorShared::VocabularyInfoHelper
