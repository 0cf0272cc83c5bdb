/*
 * Looks up the punctuation marks of a language and tests for them or strips them from text. A
 * table of language overrides is built once, on the first lookup, and a code that is not in it
 * gets the default marks. Lookups of a single kind return a reference into that shared data, while
 * combined sets are built anew on each call. Marks are whole UTF-8 strings, so one mark may be
 * several bytes or several characters long.
 */
#include "records/language/SentenceDelimitersHelper.h"

#include "engine/core/Strings.h"

namespace VelquorShared::SentenceDelimitersHelper {
namespace {

struct DelimiterLanguageConfig {
    // A view of a string literal, which outlives the table. A view of a temporary string would
    // dangle.
    std::string_view LanguageCode;
    DelimiterConfig Config;
};

std::vector<DelimiterLanguageConfig> MakeLanguageConfigs() {
    // A kind that is not named keeps the defaults of `DelimiterConfig`, so Greek still has "!" and
    // ",". `Statement` is spelled out to leave out the default ";", which is the question mark
    // here.
    const DelimiterConfig greek{
        .Statement = {".", "..", "...", "…"},
        .Interrogative = {";"},
        .StrongPausal = {":", "—", "\u0387"},
    };
    // Naming a kind replaces its whole list: the ASCII comma is no pause here, while "!" still
    // comes from the defaults.
    const DelimiterConfig arabicScript{
        .Statement = {".", "..", "...", "…", ";", "\u061B"},
        .Interrogative = {"\u061F", "?"},
        .Pausal = {"\u060C"},
    };
    // Every kind with default marks is replaced, so ASCII "." and "?" do not end a Japanese
    // sentence.
    const DelimiterConfig japanese{
        .Statement = {"。"},
        .Interrogative = {"？"},
        .Exclamatory = {"！"},
        .Pausal = {"、"},
        .StrongPausal = {"：", "—"},
        .Quotation = {"「", "」", "『", "』"},
    };
    const DelimiterConfig chinese{
        .Statement = {"。"},
        .Interrogative = {"？"},
        .Exclamatory = {"！"},
        .Pausal = {"，"},
        .StrongPausal = {"：", "—"},
        .Quotation = {"「", "」", "『", "』", "《", "》", "\u3008", "\u3009"},
    };
    // Sentence marks are listed in both widths, and the default comma stays because `Pausal` is
    // not named.
    const DelimiterConfig korean{
        .Statement = {".", "。"},
        .Interrogative = {"?", "？"},
        .Exclamatory = {"!", "！"},
        .StrongPausal = {"：", "—"},
        .Quotation = {"“", "”", "‘", "’", "「", "」"},
    };
    // Spanish fills only `Other`, which `GetSentenceDelimiters` leaves out, so "¿" counts as a
    // delimiter but does not end a sentence.
    return {
        {"es", {.Other = {"¿", "¡"}}},
        {"el", greek},
        {"ar", arabicScript},
        {"fa", arabicScript},
        {"ja", japanese},
        {"zh", chinese},
        {"ko", korean},
    };
}

// Order and duplicates are kept. The sets are copied on the way in and again into the result, so a
// caller in a loop does better to hold on to the list.
Delimiters Concatenate(std::initializer_list<Delimiters> sets) {
    Delimiters all;
    for (const Delimiters& set : sets) all.insert(all.end(), set.begin(), set.end());
    return all;
}

}  // namespace

Delimiters DelimiterConfig::GetAllDelimiters() const {
    return Concatenate({Statement, Interrogative, Exclamatory, Pausal, StrongPausal, Quotation, Other});
}

Delimiters DelimiterConfig::GetSentenceDelimiters() const {
    return Concatenate({Statement, Interrogative, Exclamatory});
}

Delimiters DelimiterConfig::GetAllPausalDelimiters() const {
    return Concatenate({Pausal, StrongPausal});
}

// Both statics live until the program ends, so callers may keep the reference. "ar" finds its own
// entry, but "ar-EG" gets the defaults.
const DelimiterConfig& GetLocalizedDelimiterConfig(std::string_view languageCode) {
    static const DelimiterConfig defaultConfig;
    static const auto languageConfigs = MakeLanguageConfigs();
    const auto found = std::ranges::find(languageConfigs, languageCode, &DelimiterLanguageConfig::LanguageCode);
    return found == languageConfigs.end() ? defaultConfig : found->Config;
}

Delimiters GetLocalizedAllDelimiters(std::string_view languageCode) {
    return GetLocalizedDelimiterConfig(languageCode).GetAllDelimiters();
}

Delimiters GetLocalizedSentenceDelimiters(std::string_view languageCode) {
    return GetLocalizedDelimiterConfig(languageCode).GetSentenceDelimiters();
}

Delimiters GetLocalizedPausalDelimiters(std::string_view languageCode) {
    return GetLocalizedDelimiterConfig(languageCode).GetAllPausalDelimiters();
}

const Delimiters& GetLocalizedInterrogativeDelimiters(std::string_view languageCode) {
    return GetLocalizedDelimiterConfig(languageCode).Interrogative;
}

const Delimiters& GetLocalizedExclamatoryDelimiters(std::string_view languageCode) {
    return GetLocalizedDelimiterConfig(languageCode).Exclamatory;
}

const Delimiters& GetLocalizedStrongPausalDelimiters(std::string_view languageCode) {
    return GetLocalizedDelimiterConfig(languageCode).StrongPausal;
}

const Delimiters& GetLocalizedQuotationDelimiters(std::string_view languageCode) {
    return GetLocalizedDelimiterConfig(languageCode).Quotation;
}

// A mark anywhere in the text counts, so "Hi." passes here but fails `IsDelimiter`. An empty list
// gives false.
bool ContainsDelimiter(std::string_view text, const Delimiters& delimiters) {
    return std::ranges::any_of(delimiters, [text](const auto& mark) { return Velquor::Strings::Contains(text, mark); });
}

bool IsDelimiter(std::string_view text, const Delimiters& delimiters) {
    return std::ranges::find(delimiters, text) != delimiters.end();
}

// Each pass works on what the previous one left, so order matters when one mark is part of
// another: with "." listed ahead of "...", the single dot is tried first.
std::string RemoveDelimiters(std::string_view text, const Delimiters& delimiters) {
    std::string rest(text);
    for (const std::string& mark : delimiters) rest = Velquor::Strings::Replace(rest, mark, "");
    return rest;
}

}  // namespace VelquorShared::SentenceDelimitersHelper
