#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velquor {

/// A Unicode-aware regular expression with look-around. Compile it once, as a static; any thread may use it.
///
///   static const Pattern SENTENCE_END(R"((?<=[.!?])\s+)");
///   const auto sentences = SENTENCE_END.Split(text);
class Pattern {
public:
    enum class Case { Sensitive, Ignore };

    struct Match {
        /// In UTF-16 code units.
        int Index = 0;
        int Length = 0;
        std::string Value;
        /// `Groups[0]` is the whole match. A group that took no part is empty.
        std::vector<std::string> Groups;
    };

    /// Throws `std::invalid_argument` for a malformed expression.
    explicit Pattern(std::string_view expression, Case casing = Case::Sensitive);

    /// An expression that matches just this text, also inside a character class.
    static std::string Escape(std::string_view text);

    /// Whether there is a match anywhere in the text.
    bool IsMatch(std::string_view text) const;
    std::optional<Match> Find(std::string_view text) const;
    std::vector<Match> FindAll(std::string_view text) const;

    /// Replaces every match. "$1" in the replacement stands for a group, and a backslash quotes the next character.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const;

    /// The pieces between matches, empty ones included, with the text of any capturing groups between them.
    std::vector<std::string> Split(std::string_view text) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};

}  // namespace Velquor
