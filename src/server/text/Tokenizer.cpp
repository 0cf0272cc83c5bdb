/*
 * Cuts text into tokens and sentences with ICU, and compares texts by their words. A token's first
 * character decides its kind, and the kind decides which characters may follow. Word lists are
 * built from the tokens and folded, so that case, Arabic vowel marks and the shape of an
 * apostrophe make no difference to the similarity. Positions are in UTF-16 units throughout.
 */
#include "server/text/Tokenizer.h"

#include <unicode/uchar.h>

#include "engine/core/IcuText.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"

namespace Velquor::Server::Tokenizer {
namespace {

using Kind = Token::Kind;

constexpr char16_t CURLY_APOSTROPHE = u'’';
constexpr char16_t FIRST_ARABIC_VOWEL_MARK = 0x064B;
constexpr char16_t LAST_ARABIC_VOWEL_MARK = 0x0652;
constexpr std::u16string_view SENTENCE_ENDS = u".!?؟";

bool IsIn(UChar32 character, uint32_t categories) {
    return (U_GET_GC_MASK(character) & categories) != 0;
}

Kind KindOf(UChar32 character) {
    if (u_isalpha(character)) return Kind::Word;
    if (u_isdigit(character)) return Kind::Number;
    // Quotes are tested before brackets because the categories overlap: Unicode counts „ as
    // opening punctuation, so it would otherwise become a bracket.
    if (u_hasBinaryProperty(character, UCHAR_QUOTATION_MARK)) return Kind::Quote;
    if (IsIn(character, U_GC_PS_MASK | U_GC_PE_MASK)) return Kind::Bracket;
    if (IsIn(character, U_GC_SC_MASK)) return Kind::Currency;
    return u_ispunct(character) ? Kind::Punctuation : Kind::Symbol;
}

/// Whether the character at `index` belongs to the token before it, as the apostrophe does in "it's".
bool Continues(Kind kind, const icu::UnicodeString& text, int index) {
    const UChar32 character = text.char32At(index);
    // One unit further is the next character for the marks that need it, as each of them is a
    // single unit. Past the end ICU gives U+FFFF, neither letter nor digit, so the apostrophe of a
    // final "dogs'" becomes its own token.
    const UChar32 next = text.char32At(index + 1);
    if (IsIn(character, U_GC_M_MASK)) return true;
    // "3.5" is one token, but in "3." the point stands apart, and "3,5" gives three.
    if (kind == Kind::Number) return u_isdigit(character) || (character == '.' && u_isdigit(next));
    if (kind != Kind::Word) return false;
    const bool joins = character == '\'' || character == CURLY_APOSTROPHE || character == '-';
    // Digits may follow letters but not the reverse: "B2" is one word, "2nd" a number and a word.
    return u_isalnum(character) || (joins && u_isalpha(next));
}

}  // namespace

std::vector<Token> Split(std::string_view utf8) {
    const auto text = ToIcu(utf8);
    std::vector<Token> tokens;
    for (int start = 0, end = 0; start < text.length(); start = end) {
        const UChar32 first = text.char32At(start);
        // Steps over a whole code point, so a surrogate pair is not cut in two.
        end = text.moveIndex32(start, 1);
        if (u_isUWhiteSpace(first) || u_iscntrl(first)) continue;

        const Kind kind = KindOf(first);
        while (end < text.length() && Continues(kind, text, end)) end = text.moveIndex32(end, 1);
        tokens.push_back({kind, FromIcu(text.tempSubStringBetween(start, end)), start, end});
    }
    return tokens;
}

std::string RemoveVowelMarks(std::string_view text) {
    std::u16string units = Utf16::FromUtf8(text);
    // Working on single units is enough: the marks lie outside the surrogate range, so no pair can
    // be broken.
    std::erase_if(units,
                  [](char16_t unit) { return unit >= FIRST_ARABIC_VOWEL_MARK && unit <= LAST_ARABIC_VOWEL_MARK; });
    return Utf16::ToUtf8(units);
}

std::string Fold(std::string_view word) {
    return Strings::Replace(Strings::ToLower(RemoveVowelMarks(word)), "’", "'");
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (const Token& token : Split(text)) {
        if (token.IsSpoken()) words.push_back(Fold(token.text));
    }
    return words;
}

std::vector<std::string> Sentences(std::string_view utf8) {
    const auto text = ToIcu(utf8);
    std::vector<std::string> sentences;
    for (int start = 0, end = 1; end <= text.length(); ++end) {
        // The space is required so that "3.5" stays whole and "Wait... no" is cut only after the
        // third point. The last sentence needs no mark, as reaching the end of the text closes it.
        const bool closes = SENTENCE_ENDS.find(text[end - 1]) != std::u16string_view::npos && text[end] == ' ';
        if (!closes && end < text.length()) continue;
        icu::UnicodeString sentence(text, start, end - start);
        if (!sentence.trim().isEmpty()) sentences.push_back(FromIcu(sentence));
        start = end;
    }
    return sentences;
}

float Similarity(std::string_view first, std::string_view second) {
    const auto left = Words(first);
    const auto right = Words(second);
    if (left.empty() || right.empty()) return 0;

    // The longest common subsequence, one row at a time.
    std::vector<int> common(right.size() + 1);
    for (const std::string& word : left) {
        // The row is overwritten from left to right, so the previous one has to be copied: by the
        // time `above[index]` is needed, that place in `common` already holds the new row's value.
        const auto above = common;
        for (size_t index = 0; index < right.size(); ++index) {
            common[index + 1] = word == right[index] ? above[index] + 1 : std::max(above[index + 1], common[index]);
        }
    }
    return 2.0f * common.back() / (left.size() + right.size());
}

}  // namespace Velquor::Server::Tokenizer
