/*
 * Cuts a text into runs by direction, one code point at a time, and reverses those that go against
 * the text while the rest keeps its place. In both directions a strong character opens a run, an
 * ignorable one can extend but not open it, and anything else flushes it through the matching
 * group function. The right-to-left pass marks its result so that it is not reversed twice; the
 * left-to-right pass leaves no mark, so it must run only once on a text.
 */
#include "services/localization/TextDirection.h"

#include "engine/core/Pattern.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"
#include "services/localization/Localizor.h"

namespace Velquor::Localizor {
namespace {

constexpr char32_t PERSIAN_ZERO = 0x06F0;
constexpr char32_t DIGIT_COUNT = 10;

bool IsDigitFrom(char32_t zero, char32_t character) {
    return character >= zero && character < zero + DIGIT_COUNT;
}

std::string Reversed(std::string_view text) {
    // Goes by code points, since reversing bytes would break multi-byte characters.
    std::u32string characters = Utf16::ToCodePoints(text);
    std::ranges::reverse(characters);
    return Utf16::FromCodePoints(characters);
}

}  // namespace

bool IsRTLCharacter(char32_t character) {
    // Must come before the range test, because U+06F0 to U+06F9 lie inside the Arabic block. The
    // digits from U+0660 stay right to left.
    if (IsDigitFrom(PERSIAN_ZERO, character)) return false;
    return std::ranges::any_of(RtlUnicodeRanges, [=](const UnicodeRange& range) {
        return character >= range.Start && character <= range.End;
    });
}

bool IsStrongLTR(char32_t character) {
    static const Pattern STRONG(R"([\p{L}\p{Nd}\p{No}\p{Sm}%"])");
    return !IsRTLCharacter(character) && STRONG.IsMatch(Utf16::FromCodePoint(character));
}

bool IsIgnorableForGrouping(char32_t character) {
    return std::u32string_view(U" !$'-./?").find(character) != std::u32string_view::npos;
}

bool IsLTRWord(std::string_view word) {
    const std::u32string start = Utf16::ToCodePoints(word).substr(0, 2);
    // For an empty word any_of is false, which keeps front() from being reached. "(a" passes
    // through its second character.
    return std::ranges::any_of(start, IsStrongLTR) && !IsRTLCharacter(start.front());
}

bool IsRTLWord(std::string_view word) {
    // Two of the first three characters must match, so a word of one letter does not pass.
    return std::ranges::count_if(Utf16::ToCodePoints(word).substr(0, 3), IsRTLCharacter) >= 2;
}

std::string FixParenthesesInRTL(std::string_view text) {
    constexpr std::string_view BRACKETS = "()[]";
    constexpr std::string_view MIRRORED = ")(][";
    std::string result(text);
    for (char& character : result) {
        const size_t index = BRACKETS.find(character);
        if (index != std::string_view::npos) character = MIRRORED[index];
    }
    return result;
}

std::string GetCorrectedArabicText(std::string_view languageCode, std::string_view text) {
    const bool isPersian = languageCode == "fa";
    const char32_t from = isPersian ? U'0' : PERSIAN_ZERO;
    const char32_t to = isPersian ? PERSIAN_ZERO : U'0';
    std::u32string characters = Utf16::ToCodePoints(text);
    bool isInTag = false;
    for (char32_t& character : characters) {
        if (character == '<' || character == '>') isInTag = character == '<';
        // Digits inside a tag, as in <size=12>, keep their form so that the tag still reads the
        // same. For "fa", '7' becomes U+06F0 + 7 = U+06F7.
        if (!isInTag && IsDigitFrom(from, character)) character = to + (character - from);
    }
    return Utf16::FromCodePoints(characters);
}

std::string FixMixedTextDirectionRTL(std::string_view text) {
    if (Strings::Contains(text, RTL_FIXED_TAG)) return std::string(text);
    std::string result(RTL_FIXED_TAG);
    std::string run;
    const auto flush = [&] {
        // A space after a Latin word joins its run, and the group function drops it, so one is put
        // back here: "ab " gives "ba" and then a space.
        if (!run.empty()) result += ReverseLTRGroup(std::exchange(run, "")) + " ";
    };

    bool isInTag = false;
    for (const char32_t character : Utf16::ToCodePoints(text)) {
        const std::string piece = Utf16::FromCodePoint(character);
        // Tested before IsStrongLTR, since '<' is a math symbol and would otherwise count as
        // strong and join a run.
        if (character == '<' || isInTag) {
            flush();
            result += piece;
            isInTag = character != '>';
        } else if (IsStrongLTR(character) || (!run.empty() && IsIgnorableForGrouping(character))) {
            run += piece;
        } else {
            flush();
            result += FixParenthesesInRTL(piece);
        }
    }
    flush();
    return result;
}

std::string RightToLeftTextFix(std::string_view languageCode, std::string_view text) {
    // Only logs; the call below makes the same test and returns the text unchanged.
    if (Strings::Contains(text, RTL_FIXED_TAG)) Log::Info("[RTL Fixer] Skipping — already fixed.");
    return FixMixedTextDirectionRTL(text);
}

std::string ReverseLTRGroup(std::string_view chars) {
    // Word order turns round along with the letters: "ab  cd" becomes "dc  ba", and dropping the
    // empty piece leaves "dc ba".
    return Strings::Join(Strings::Split(Reversed(chars), " ", Strings::EmptyPieces::Drop), " ");
}

std::string FixMixedTextDirectionLTR(std::string_view text) {
    const std::string languageCode = GetLanguageCodeBasedOnTextType(TextType::Target);
    std::string result;
    std::string run;
    const auto flush = [&] {
        if (!run.empty()) result += ReverseRTLGroup(std::exchange(run, ""), languageCode) + " ";
    };

    for (const char32_t character : Utf16::ToCodePoints(text)) {
        if (IsRTLCharacter(character) || (!run.empty() && IsIgnorableForGrouping(character))) {
            run += Utf16::FromCodePoint(character);
        } else {
            flush();
            result += Utf16::FromCodePoint(character);
        }
    }
    flush();
    return result;
}

std::string LeftToRightTextFix(std::string_view languageCode, std::string_view text) {
    return FixMixedTextDirectionLTR(text);
}

std::string ReverseRTLGroup(std::string_view chars, std::string_view languageCode) {
    // An empty code, as when no target language is stored, skips the script lookup and the digit
    // correction.
    const bool isArabic = !languageCode.empty() && (languageCode == "fa" || IsArabicScript(languageCode));
    // Digits are corrected before the reversal, because the tag test relies on '<' coming ahead of
    // its '>'.
    return Reversed(isArabic ? GetCorrectedArabicText(languageCode, chars) : std::string(chars));
}

}  // namespace Velquor::Localizor
