#pragma once

#include <string_view>
#include <vector>

namespace Velquor {

struct WordInfo {
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

namespace TextBoundaries {

/// The words of a text, without spaces and punctuation. Also for languages that are written without spaces.
std::vector<WordInfo> Words(std::u16string_view text);

/// The places where a caret may stand, from 0 to the length: never inside an emoji or between a letter and its marks.
std::vector<int> CaretStops(std::u16string_view text);

/// The last caret stop at or before `index`.
int StopAtOrBefore(std::u16string_view text, int index);

bool HasRightToLeftCharacter(std::u16string_view text);
/// Whether the first character that has a direction runs from right to left.
bool StartsRightToLeft(std::u16string_view text);

}  // namespace TextBoundaries
}  // namespace Velquor
