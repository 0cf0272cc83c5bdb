#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velquor {

/// What the tags around a character ask for.
struct TextSpanStyle {
    bool bold = false;
    /// "#RRGGBB" or a name from the theme. Empty for the field's own colour.
    std::string color;
    float alpha = 1;

    bool operator==(const TextSpanStyle&) const = default;
};

struct TextLink {
    std::string id;
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

/// A text without its tags, in UTF-16, with the style of each code unit.
struct StyledText {
    /// Takes the text as it stands. Invalid UTF-8 becomes U+FFFD.
    static StyledText FromPlain(std::string_view text);
    /// Reads <b>, <color=#RRGGBB>, <link=id> and the unclosed <alpha=#AA>. Anything else in angle brackets is text, a
    /// stray closing tag is dropped, and a tag left open lasts to the end.
    static StyledText FromMarkup(std::string_view markup);

    const TextSpanStyle& StyleAt(size_t index) const { return styles[styleIndexes[index]]; }

    std::u16string characters;
    std::vector<uint32_t> styleIndexes;
    std::vector<TextSpanStyle> styles{TextSpanStyle{}};
    std::vector<TextLink> links;
};

}  // namespace Velquor
