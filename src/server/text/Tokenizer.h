#pragma once

// Cuts text into words and marks. The voices, the recogniser and the replies all use this one cut, so their positions
// agree. Safe on any thread.

#include <string>
#include <string_view>
#include <vector>

namespace Velquor::Server {

struct Token {
    enum class Kind { Word, Number, Punctuation, Quote, Bracket, Currency, Symbol };

    Kind kind;
    std::string text;
    /// Half-open, in UTF-16 code units.
    int start;
    int end;

    bool IsSpoken() const { return kind == Kind::Word || kind == Kind::Number; }
    bool IsMark() const { return !IsSpoken() && kind != Kind::Currency; }
};

namespace Tokenizer {

/// White space gives no token.
std::vector<Token> Split(std::string_view text);

/// Arabic as it is usually written.
std::string RemoveVowelMarks(std::string_view text);

/// The form in which words are compared: lower case, without vowel marks.
std::string Fold(std::string_view word);

/// The folded words and numbers of a text.
std::vector<std::string> Words(std::string_view text);

/// Each with its closing mark.
std::vector<std::string> Sentences(std::string_view text);

/// The share of words that two texts have in common, in the same order: 0 to 1.
float Similarity(std::string_view first, std::string_view second);

}  // namespace Tokenizer
}  // namespace Velquor::Server
