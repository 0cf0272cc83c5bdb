#pragma once

// Text is UTF-8 in memory, but every index and length that crosses the wire or addresses a text field counts UTF-16
// code units. These helpers are the one place that converts. An invalid byte sequence counts as one U+FFFD.

#include <string>
#include <string_view>

namespace Velquor::Utf16 {

std::u16string FromUtf8(std::string_view text);
/// A surrogate without its partner becomes U+FFFD.
std::string ToUtf8(std::u16string_view units);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::string FromCodePoint(char32_t codePoint);

int Length(std::string_view text);

/// The byte at which a code unit starts, clamped to the text. An index inside a surrogate pair gives the pair's end.
size_t ByteOffset(std::string_view text, int index);
/// The number of code units before a byte.
int IndexAtByte(std::string_view text, size_t byteOffset);

/// The range is clamped to the text. A surrogate pair belongs to the range that holds its first half.
std::string Substring(std::string_view text, int start, int length);
std::string Substring(std::string_view text, int start);

/// Ordinal searches; -1 when there is no match.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
int LastIndexOf(std::string_view text, std::string_view part);

}  // namespace Velquor::Utf16
