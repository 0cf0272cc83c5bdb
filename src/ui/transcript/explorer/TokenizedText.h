#pragma once

#include "records/vocabulary/TextWithTokenInfoGameDto.h"

namespace Velquor {

/// Characters of a text, in UTF-16 code units. Unlike a token's, its end is included.
struct CharacterRange {
    int start = -1;
    int end = -1;

    bool operator==(const CharacterRange&) const = default;
};

/// Finds words and phrases in a text by the backend's tokens, which need neither cover the text nor fit it.
class TokenizedText {
public:
    using Token = VelquorShared::TextWithTokenInfoGameDto::TextTokenGameDto;

    TokenizedText(std::string_view text, std::vector<Token> tokens);

    bool Contains(CharacterRange range) const;
    /// The word that holds a character, or the nearer word beside a token of another kind. None between tokens.
    std::optional<CharacterRange> NearestWord(int index) const;
    /// Empty unless the character belongs to a word.
    std::string WordAt(int index) const;
    /// The whole words between the start of a drag and its present character, and a mark that follows in its direction.
    CharacterRange DraggedRange(int anchor, int current) const;
    /// Empty unless both ends lie on tokens.
    std::string PhraseOf(CharacterRange range) const;

private:
    enum Direction { BACKWARDS = -1, FORWARDS = 1 };

    /// Null for a character outside every token.
    const Token* TokenAt(int index) const;
    /// Null at the end of the list, and beside null.
    const Token* Neighbour(const Token* token, Direction direction) const;
    /// The first word from a character's token on, or null.
    const Token* WordFrom(int index, Direction direction) const;
    CharacterRange Trimmed(CharacterRange range) const;

    std::u16string _text;
    std::vector<Token> _tokens;
};

}  // namespace Velquor
