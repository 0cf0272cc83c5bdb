/*
 * Wraps ICU's break iterators and direction data for UTF-16 text. Indexes count code units
 * throughout.
 */
#include "engine/text/TextBoundaries.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>

namespace Velquor {
namespace {

icu::LocalUBreakIteratorPointer Open(UBreakIteratorType type, std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // The iterator refers to the text without copying it, so the text must outlive it.
    icu::LocalUBreakIteratorPointer breaks(ubrk_open(type, "", text.data(), static_cast<int>(text.size()), &status));
    if (U_FAILURE(status)) throw std::runtime_error(std::string("No text boundary rules: ") + u_errorName(status));
    return breaks;
}

}  // namespace

std::vector<WordInfo> TextBoundaries::Words(std::u16string_view text) {
    const auto breaks = Open(UBRK_WORD, text);
    std::vector<WordInfo> words;
    int start = 0;
    for (int end = ubrk_next(breaks.getAlias()); end != UBRK_DONE; end = ubrk_next(breaks.getAlias())) {
        // The status describes the piece that ends at this break; spaces and punctuation stay
        // below the limit. "Hi, you" breaks at 2, 3, 4 and 7 and gives {0, 2} and {4, 3}.
        if (ubrk_getRuleStatus(breaks.getAlias()) >= UBRK_WORD_NONE_LIMIT) words.push_back({start, end - start});
        start = end;
    }
    return words;
}

std::vector<int> TextBoundaries::CaretStops(std::u16string_view text) {
    const auto breaks = Open(UBRK_CHARACTER, text);
    std::vector<int> stops;
    // The stops ascend, which callers need for binary search. An empty text gives just 0.
    for (int stop = 0; stop != UBRK_DONE; stop = ubrk_next(breaks.getAlias())) stops.push_back(stop);
    return stops;
}

int TextBoundaries::StopAtOrBefore(std::u16string_view text, int index) {
    if (index <= 0) return 0;
    if (index >= static_cast<int>(text.size())) return static_cast<int>(text.size());
    // Between the halves of a surrogate pair there is no stop, so the search begins at the first
    // half.
    if (U16_IS_TRAIL(text[index])) --index;
    const auto breaks = Open(UBRK_CHARACTER, text);
    // ubrk_preceding looks strictly before the index, so a stop at the index itself has to be
    // tested first.
    return ubrk_isBoundary(breaks.getAlias(), index) ? index : ubrk_preceding(breaks.getAlias(), index);
}

bool TextBoundaries::HasRightToLeftCharacter(std::u16string_view text) {
    return std::ranges::any_of(text, [](char16_t character) {
        const UCharDirection direction = u_charDirection(character);
        return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC || direction == U_ARABIC_NUMBER;
    });
}

bool TextBoundaries::StartsRightToLeft(std::u16string_view text) {
    // A text without letters, such as "123", is neutral and gives false.
    return ubidi_getBaseDirection(text.data(), static_cast<int>(text.size())) == UBIDI_RTL;
}

}  // namespace Velquor
