#pragma once

// Character classes by direction, and transformations for a display that can only reverse a whole text. Text fields
// order and shape their text themselves, so what these give is never put into one.

#include <array>
#include <string>
#include <string_view>

namespace Velquor::Localizor {

/// A zero-width space, in front of a text that `FixMixedTextDirectionRTL` has rewritten.
constexpr std::string_view RTL_FIXED_TAG = "\u200B";

/// Both ends are included.
struct UnicodeRange {
    std::string_view Name;
    char32_t Start;
    char32_t End;
};

constexpr auto RtlUnicodeRanges = std::to_array<UnicodeRange>({
    {"Hebrew", 0x0590, 0x05FF},
    {"Arabic", 0x0600, 0x06FF},
    {"Arabic Supplement", 0x0750, 0x077F},
    {"Arabic Extended-A", 0x08A0, 0x08FF},
    {"Syriac", 0x0700, 0x074F},
    {"Thaana", 0x0780, 0x07BF},
    {"N'Ko", 0x07C0, 0x07FF},
    {"Samaritan", 0x0800, 0x083F},
    {"Mandaic", 0x0840, 0x085F},
    {"Arabic Pres. Forms-A", 0xFB50, 0xFDFF},
    {"Arabic Pres. Forms-B", 0xFE70, 0xFEFF},
});

/// Persian digits count as left to right.
bool IsRTLCharacter(char32_t character);
bool IsStrongLTR(char32_t character);
/// Does not end a run of the other direction.
bool IsIgnorableForGrouping(char32_t character);
bool IsLTRWord(std::string_view word);
bool IsRTLWord(std::string_view word);

/// Mirrors round and square brackets.
std::string FixParenthesesInRTL(std::string_view text);
/// Writes the digits outside of tags as Persian ones for "fa", and as Latin ones otherwise.
std::string GetCorrectedArabicText(std::string_view languageCode, std::string_view text);

/// Reverses the left-to-right runs of a right-to-left text, once, and mirrors its brackets. Tags stay as they are.
std::string FixMixedTextDirectionRTL(std::string_view text);
std::string RightToLeftTextFix(std::string_view languageCode, std::string_view text);
/// Also reduces the spaces to one between words.
std::string ReverseLTRGroup(std::string_view chars);

/// Reverses the right-to-left runs of a left-to-right text, as runs of the stored target language.
std::string FixMixedTextDirectionLTR(std::string_view text);
std::string LeftToRightTextFix(std::string_view languageCode, std::string_view text);
std::string ReverseRTLGroup(std::string_view chars, std::string_view languageCode);

}  // namespace Velquor::Localizor
