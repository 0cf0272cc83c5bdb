/*
 * Most of these functions decode the text to code points, test or change them there and encode the
 * result, so a character of several bytes is handled whole. Splitting, joining and plain search
 * stay on the bytes. The functions that ignore case fold both sides and hand over to the plain
 * ones. The collators are the one thing kept between calls, and each thread has its own.
 */
#include "engine/core/Strings.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>

#include <charconv>

#include "engine/core/IcuText.h"
#include "engine/core/Utf16.h"

namespace Velquor::Strings {
namespace {

constexpr char32_t DOTTED_CAPITAL_I = U'İ';
constexpr char32_t DOTLESS_SMALL_I = U'ı';

enum Sides { START = 1, END = 2, BOTH = START | END };

template <class Predicate>
std::string TrimWhere(std::string_view text, Sides sides, Predicate isTrimmed) {
    // `rest` is a view into this copy, so the copy must live until the result is encoded.
    const std::u32string codePoints = Utf16::ToCodePoints(text);
    std::u32string_view rest = codePoints;
    while ((sides & START) && !rest.empty() && isTrimmed(rest.front())) rest.remove_prefix(1);
    while ((sides & END) && !rest.empty() && isTrimmed(rest.back())) rest.remove_suffix(1);
    return Utf16::FromCodePoints(rest);
}

// The predicate owns its decoded set and does not depend on the lifetime of `characters`. An empty
// set trims nothing.
auto AnyOf(std::string_view characters) {
    return [set = Utf16::ToCodePoints(characters)](char32_t codePoint) { return set.find(codePoint) != set.npos; };
}

// Keeps the number of code points, though not always of bytes. Invalid bytes come out as U+FFFD
// even where the mapping changes nothing.
template <class Mapping>
std::string MapCharacters(std::string_view text, Mapping mapping) {
    std::u32string codePoints = Utf16::ToCodePoints(text);
    for (char32_t& codePoint : codePoints) codePoint = mapping(codePoint);
    return Utf16::FromCodePoints(codePoints);
}

// Cuts off a region first, so "tr", "tr-TR" and "tr_TR" all count. The match is exact: "TR" does
// not.
bool HasDotlessI(std::string_view languageCode) {
    const std::string_view language = languageCode.substr(0, languageCode.find_first_of("-_"));
    return language == "tr" || language == "az";
}

// Folds one character to one, so "ß" does not match "ss".
std::string FoldCase(std::string_view text) {
    return MapCharacters(text, [](char32_t codePoint) { return u_foldCase(codePoint, U_FOLD_CASE_DEFAULT); });
}

// Creates a collator at a thread's first use of a code and keeps it until the thread ends. When
// ICU gives none, the entry stays empty, the caller gets null and the next call tries again.
const icu::Collator* CollatorOf(std::string_view languageCode) {
    thread_local std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    auto& collator = collators[std::string(languageCode)];
    UErrorCode status = U_ZERO_ERROR;
    if (!collator) collator.reset(icu::Collator::createInstance(IcuLocale(languageCode), status));
    return collator.get();
}

// `from_chars` stops at the first character that does not fit, so `stop` must reach the end: "12a"
// is refused, as are an empty text and a number too large for the type.
template <class Number, class... Options>
std::optional<Number> ParseWhole(std::string_view digits, Options... options) {
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, options...);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    // `from_chars` refuses a leading "+", so one is dropped here. "+-5" keeps its plus and fails;
    // without the second test it would be read as -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    return ParseWhole<Number>(std::string_view(trimmed).substr(hasPlus ? 1 : 0));
}

bool IsUnreserved(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-._~").find(byte) != std::string_view::npos;
}

}  // namespace

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(codePoint);
}

// Decimal digits of other scripts count too, which `ParseInt` does not read.
bool IsDigit(char32_t codePoint) {
    return u_isdigit(codePoint);
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(Utf16::ToCodePoints(text), IsWhiteSpace);
}

bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

bool IsNullOrWhiteSpace(const std::optional<std::string>& text) {
    return !text || IsBlank(*text);
}

std::string Trim(std::string_view text) {
    return TrimWhere(text, BOTH, IsWhiteSpace);
}

std::string TrimStart(std::string_view text) {
    return TrimWhere(text, START, IsWhiteSpace);
}

std::string TrimEnd(std::string_view text) {
    return TrimWhere(text, END, IsWhiteSpace);
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimWhere(text, BOTH, AnyOf(characters));
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return TrimWhere(text, START, AnyOf(characters));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return TrimWhere(text, END, AnyOf(characters));
}

// "a,,b" split at "," gives "a", "" and "b", or just "a" and "b" with `Drop`. Empty text gives one
// empty piece or none. An empty separator leaves the text whole.
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> SplitWords(std::string_view text) {
    // With all white space turned into plain spaces, one separator is enough; the empty pieces
    // between neighbouring spaces are dropped.
    const auto toBlank = [](char32_t codePoint) { return IsWhiteSpace(codePoint) ? U' ' : codePoint; };
    return Split(MapCharacters(text, toBlank), " ", EmptyPieces::Drop);
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

// Relies on `Split` keeping empty pieces: "x.y." splits into "x", "y" and "", which brings back
// the last separator. An empty `from` changes nothing, and inserted text is not searched again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ToUpper(std::string_view text, std::string_view languageCode) {
    return MapCharacters(text, [dotless = HasDotlessI(languageCode)](char32_t codePoint) -> char32_t {
        return dotless && codePoint == U'i' ? DOTTED_CAPITAL_I : u_toupper(codePoint);
    });
}

std::string ToLower(std::string_view text, std::string_view languageCode) {
    return MapCharacters(text, [dotless = HasDotlessI(languageCode)](char32_t codePoint) -> char32_t {
        return dotless && codePoint == U'I' ? DOTLESS_SMALL_I : u_tolower(codePoint);
    });
}

std::string Capitalize(std::string_view text, std::string_view languageCode) {
    // When the first character is a surrogate pair, the first range takes it whole and the second
    // starts after it, so nothing is lost or doubled.
    return ToUpper(Utf16::Substring(text, 0, 1), languageCode) + Utf16::Substring(text, 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a == b || FoldCase(a) == FoldCase(b);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(FoldCase(text), FoldCase(part));
}

int IndexOfIgnoreCase(std::string_view text, std::string_view part, int start) {
    // The index is found in the folded text but holds for the original, because it counts UTF-16
    // units. A byte offset would not: the Kelvin sign has three bytes and folds to a one-byte "k".
    return Utf16::IndexOf(FoldCase(text), FoldCase(part), start);
}

// Differs from byte order beyond U+FFFF: an emoji starts with a surrogate and so sorts before
// U+FF01, though its UTF-8 bytes are higher.
int CompareOrdinal(std::string_view a, std::string_view b) {
    return ToIcu(a).compare(ToIcu(b));
}

int Collate(std::string_view a, std::string_view b, std::string_view languageCode) {
    const icu::Collator* collator = CollatorOf(languageCode);
    UErrorCode status = U_ZERO_ERROR;
    return collator ? collator->compare(ToIcu(a), ToIcu(b), status) : CompareOrdinal(a, b);
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped += IsUnreserved(byte) ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<uint8_t>(byte));
    }
    return escaped;
}

// Decodes in one pass and does not look at its output again: "%2541" gives "%41", and "%zz" stays.
// A "+" stays a plus. The decoded bytes need not be valid UTF-8.
std::string UnescapeUrl(std::string_view text) {
    constexpr size_t ESCAPE_LENGTH = 3;
    constexpr int HEXADECIMAL = 16;
    std::string plain;
    while (!text.empty()) {
        const bool mayBeEscape = text.front() == '%' && text.size() >= ESCAPE_LENGTH;
        const auto byte = mayBeEscape ? ParseWhole<uint8_t>(text.substr(1, 2), HEXADECIMAL) : std::nullopt;
        plain += byte ? static_cast<char>(*byte) : text.front();
        text.remove_prefix(byte ? ESCAPE_LENGTH : 1);
    }
    return plain;
}

bool IsValidUtf8(std::string_view bytes) {
    return RepairUtf8(bytes) == bytes;
}

std::string RepairUtf8(std::string_view bytes) {
    return FromIcu(ToIcu(bytes));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

// "inf" and "nan" are numbers to `from_chars`, so the result need not be finite.
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace Velquor::Strings
