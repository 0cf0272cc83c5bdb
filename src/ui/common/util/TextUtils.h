#pragma once

#include <string>
#include <string_view>

namespace Velquor::TextUtils {

/// Whether the whole text is one of the marks that end a sentence in the language.
bool IsSentenceDelimiter(std::string_view languageCode, std::string_view text);
bool IsSentenceDelimiterIgnoreQuotesAndSpaces(std::string_view languageCode, std::string_view text);
bool ContainsQuestionMark(std::string_view languageCode, std::string_view input);

/// By code point, so that the result is valid text.
std::string ReverseString(std::string_view input);
/// Words are divided by spaces, tabs and line feeds.
int CountWords(std::string_view input);

}  // namespace Velquor::TextUtils
