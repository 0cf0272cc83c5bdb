/*
 * Answers questions about sentence marks by passing the language's own delimiters to the shared
 * helper, and offers two small text tools that need no language.
 */
#include "ui/common/util/TextUtils.h"

#include <algorithm>

#include "engine/core/Utf16.h"
#include "records/language/SentenceDelimitersHelper.h"

namespace Velquor::TextUtils {

using namespace VelquorShared::SentenceDelimitersHelper;

bool IsSentenceDelimiter(std::string_view languageCode, std::string_view text) {
    return IsDelimiter(text, GetLocalizedSentenceDelimiters(languageCode));
}

// Strips spaces first and the language's quotation marks next, then asks whether what is left is
// one delimiter. A full stop followed by a space and a closing quote thus counts as a full stop.
// Tabs and line feeds are kept.
bool IsSentenceDelimiterIgnoreQuotesAndSpaces(std::string_view languageCode, std::string_view text) {
    std::string bare(text);
    std::erase(bare, ' ');
    return IsSentenceDelimiter(languageCode, RemoveDelimiters(bare, GetLocalizedQuotationDelimiters(languageCode)));
}

bool ContainsQuestionMark(std::string_view languageCode, std::string_view input) {
    return ContainsDelimiter(input, GetLocalizedInterrogativeDelimiters(languageCode));
}

std::string ReverseString(std::string_view input) {
    std::u32string codePoints = Utf16::ToCodePoints(input);
    std::ranges::reverse(codePoints);
    return Utf16::FromCodePoints(codePoints);
}

// Counts the steps from a divider into a word, so repeated, leading and trailing dividers add
// nothing: "  two  words " gives 2, and an empty text 0. Single bytes can be compared, because in
// UTF-8 no byte of a longer character equals a space, tab or line feed.
int CountWords(std::string_view input) {
    int count = 0;
    bool wasInWord = false;
    for (const char byte : input) {
        const bool isInWord = byte != ' ' && byte != '\t' && byte != '\n';
        if (isInWord && !wasInWord) ++count;
        wasInWord = isInWord;
    }
    return count;
}

}  // namespace Velquor::TextUtils
