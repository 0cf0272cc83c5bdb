/*
 * Converts between UTF-8 and UTF-16 through ICU, and maps indices by walking the text from its
 * start. Searches and cuts run on bytes, with `ByteOffset` translating on the way in and
 * `IndexAtByte` on the way out. Each translation takes time in proportion to the text before the
 * index.
 */
#include "engine/core/Utf16.h"

#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "engine/core/IcuText.h"

namespace Velquor::Utf16 {
namespace {

// Moves `offset` past the sequence it reads, also past an invalid one, so the loops come to an
// end. The caller must check that `offset` is inside the text.
char32_t NextCodePoint(std::string_view text, size_t& offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    UChar32 codePoint;
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), codePoint);
    return codePoint;
}

}  // namespace

std::u16string FromUtf8(std::string_view text) {
    const icu::UnicodeString units = ToIcu(text);
    return {units.getBuffer(), static_cast<size_t>(units.length())};
}

std::string ToUtf8(std::u16string_view units) {
    return FromIcu(icu::UnicodeString(units.data(), static_cast<int32_t>(units.size())));
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t offset = 0; offset < text.size();) codePoints += NextCodePoint(text, offset);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    const auto* data = reinterpret_cast<const UChar32*>(codePoints.data());
    return FromIcu(icu::UnicodeString::fromUTF32(data, static_cast<int32_t>(codePoints.size())));
}

std::string FromCodePoint(char32_t codePoint) {
    return FromCodePoints({&codePoint, 1});
}

int Length(std::string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size();) length += U16_LENGTH(NextCodePoint(text, offset));
    return length;
}

// For an "a" followed by an emoji, index 2 lies inside the pair: the "a" leaves 1, the emoji
// leaves -1, and the result is byte 5. A negative index gives 0.
size_t ByteOffset(std::string_view text, int index) {
    size_t offset = 0;
    while (index > 0 && offset < text.size()) index -= U16_LENGTH(NextCodePoint(text, offset));
    return offset;
}

int IndexAtByte(std::string_view text, size_t byteOffset) {
    return Length(text.substr(0, byteOffset));
}

std::string Substring(std::string_view text, int start, int length) {
    if (length <= 0) return {};
    // Added in 64 bits, since a large `length` that means "to the end" could overflow an int.
    const auto end = static_cast<int>(std::min<int64_t>(int64_t{start} + length, std::numeric_limits<int>::max()));
    return std::string(text.substr(0, ByteOffset(text, end)).substr(ByteOffset(text, start)));
}

std::string Substring(std::string_view text, int start) {
    return std::string(text.substr(ByteOffset(text, start)));
}

int IndexOf(std::string_view text, std::string_view part, int start) {
    const size_t offset = text.find(part, ByteOffset(text, start));
    return offset == std::string_view::npos ? -1 : IndexAtByte(text, offset);
}

int LastIndexOf(std::string_view text, std::string_view part) {
    const size_t offset = text.rfind(part);
    return offset == std::string_view::npos ? -1 : IndexAtByte(text, offset);
}

}  // namespace Velquor::Utf16
