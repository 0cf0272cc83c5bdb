/*
 * Wraps ICU regular expressions for UTF-8 text. A `Pattern` holds the compiled expression; each
 * operation on a text creates its own `Search`, which converts the text to UTF-16, steps through
 * the matches and tracks how much of the text has been handed out. Results are converted back to
 * UTF-8, and ICU's error codes become exceptions.
 */
#include "engine/core/Pattern.h"

#include <unicode/regex.h>

#include "engine/core/IcuText.h"

namespace Velquor {

// Keeps the ICU type out of the header. Copies of a `Pattern` share one of these.
struct Pattern::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

/// One pass of a pattern over one text.
class Search {
public:
    Search(const icu::RegexPattern& pattern, std::string_view text)
        : _text(ToIcu(text)), _matcher(pattern.matcher(_text, _status)) {
        Check();
    }

    std::optional<Pattern::Match> Next() {
        const bool found = _matcher->find(_status);
        Check();
        if (!found) return std::nullopt;

        Pattern::Match match{.Index = _matcher->start(_status)};
        match.Length = _matcher->end(_status) - match.Index;
        for (int group = 0; group <= _matcher->groupCount(); ++group) {
            // Group 0 is the whole match and is not part of `groupCount`, hence the inclusive
            // bound.
            match.Groups.push_back(FromIcu(_matcher->group(group, _status)));
        }
        match.Value = match.Groups.front();
        return match;
    }

    /// The text from the end of the last match given here to the start of this one.
    std::string TakeTextBefore(const Pattern::Match& match) {
        // With matches at 2 to 4 and 7 to 8, the second call returns the text from 4 to 7 and
        // moves `_taken` to 8. Matches must therefore come in order, without skipping any.
        const int start = std::exchange(_taken, match.Index + match.Length);
        return FromIcu(_text.tempSubStringBetween(start, match.Index));
    }

    std::string Rest() const { return FromIcu(_text.tempSubString(_taken)); }

    std::string ReplaceAll(std::string_view replacement) {
        // ICU resets the matcher first, so this covers the whole text whatever `Next` has
        // consumed.
        const icu::UnicodeString result = _matcher->replaceAll(ToIcu(replacement), _status);
        Check();
        return FromIcu(result);
    }

private:
    void Check() const {
        // ICU calls do nothing once the status holds a failure, so one check after several calls
        // is enough.
        if (U_FAILURE(_status)) throw std::runtime_error(fmt::format("Matching failed: {}", u_errorName(_status)));
    }

    UErrorCode _status = U_ZERO_ERROR;
    // The matcher refers to this string without copying it, so it must be declared before the
    // matcher and outlive it.
    icu::UnicodeString _text;
    std::unique_ptr<icu::RegexMatcher> _matcher;
    int _taken = 0;
};

}  // namespace

Pattern::Pattern(std::string_view expression, Case casing) {
    UErrorCode status = U_ZERO_ERROR;
    const uint32_t flags = casing == Case::Ignore ? UREGEX_CASE_INSENSITIVE : 0;
    // Owned before the status is checked, so a failure cannot leak it.
    std::unique_ptr<icu::RegexPattern> pattern(icu::RegexPattern::compile(ToIcu(expression), flags, status));
    if (U_FAILURE(status)) {
        throw std::invalid_argument(fmt::format("Bad pattern \"{}\": {}", expression, u_errorName(status)));
    }
    _compiled = std::make_shared<Compiled>(Compiled{std::move(pattern)});
}

std::string Pattern::Escape(std::string_view text) {
    constexpr std::string_view SPECIAL = R"(\^$.|?*+()[]{}-&:#)";
    std::string escaped;
    // Going byte by byte is fine for UTF-8: the special characters are ASCII, and no byte of a
    // longer sequence is.
    for (const char byte : text) {
        if (SPECIAL.find(byte) != SPECIAL.npos) escaped += '\\';
        escaped += byte;
    }
    return escaped;
}

bool Pattern::IsMatch(std::string_view text) const {
    return Find(text).has_value();
}

std::optional<Pattern::Match> Pattern::Find(std::string_view text) const {
    return Search(*_compiled->pattern, text).Next();
}

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text) const {
    Search search(*_compiled->pattern, text);
    std::vector<Match> matches;
    while (auto match = search.Next()) matches.push_back(std::move(*match));
    return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
    return Search(*_compiled->pattern, text).ReplaceAll(replacement);
}

std::string Pattern::Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const {
    // The callback's text is inserted as it is; "$1" has no meaning in it.
    Search search(*_compiled->pattern, text);
    std::string result;
    while (const auto match = search.Next()) result += search.TakeTextBefore(*match) + replacement(*match);
    return result + search.Rest();
}

std::vector<std::string> Pattern::Split(std::string_view text) const {
    Search search(*_compiled->pattern, text);
    std::vector<std::string> pieces;
    while (const auto match = search.Next()) {
        pieces.push_back(search.TakeTextBefore(*match));
        // Skips group 0, the separator itself. Splitting "a,b" at "(,)" gives "a", "," and "b".
        pieces.insert(pieces.end(), match->Groups.begin() + 1, match->Groups.end());
    }
    // Without any match this is the whole text, so the result is never empty.
    pieces.push_back(search.Rest());
    return pieces;
}

}  // namespace Velquor
