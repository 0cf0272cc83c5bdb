#pragma once

// Plain helpers for UTF-8 text. Any thread may call them. Indices and lengths are in Utf16.h.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velquor::Strings {

bool IsWhiteSpace(char32_t codePoint);
bool IsDigit(char32_t codePoint);

/// Empty or nothing but white space.
bool IsBlank(std::string_view text);
bool IsNullOrEmpty(const std::optional<std::string>& text);
bool IsNullOrWhiteSpace(const std::optional<std::string>& text);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// These remove any of the characters of `characters` instead of white space.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

enum class EmptyPieces { Keep, Drop };

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
/// The runs of characters between white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Replaces every occurrence, left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// Casing maps character to character, so indices stay valid: "ß" has no capital. A language code adds that
/// language's own rules, such as the Turkish dotless i.
std::string ToUpper(std::string_view text, std::string_view languageCode = {});
std::string ToLower(std::string_view text, std::string_view languageCode = {});
std::string Capitalize(std::string_view text, std::string_view languageCode = {});

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
/// In UTF-16 code units; -1 when there is no match.
int IndexOfIgnoreCase(std::string_view text, std::string_view part, int start = 0);

/// Negative, zero or positive, by UTF-16 code unit.
int CompareOrdinal(std::string_view a, std::string_view b);
/// Negative, zero or positive, in the dictionary order of a language.
int Collate(std::string_view a, std::string_view b, std::string_view languageCode = {});

/// Percent-encodes everything but the unreserved characters of RFC 3986.
std::string EscapeUrl(std::string_view text);
/// A "%" without two hexadecimal digits stays as it is.
std::string UnescapeUrl(std::string_view text);

bool IsValidUtf8(std::string_view bytes);
/// Replaces each invalid sequence by U+FFFD.
std::string RepairUtf8(std::string_view bytes);

/// The whole text must be the number, with "." as decimal point. White space around it is allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Velquor::Strings
