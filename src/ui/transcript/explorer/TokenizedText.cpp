/*
 * Maps character positions to words and phrases by walking a token list. TokenAt finds the token
 * under an index, and WordFrom steps from there through Neighbour until it meets a word. The
 * public lookups build on these and turn the tokens' excluded ends into included ones. Tokens must
 * be listed in text order, since neighbours are taken by list position.
 */
#include "ui/transcript/explorer/TokenizedText.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"

namespace Velquor {

// Stored as UTF-16 so that indexes address it directly: an emoji may take four bytes in UTF-8 but
// two units here.
TokenizedText::TokenizedText(std::string_view text, std::vector<Token> tokens)
    : _text(Utf16::FromUtf8(text)), _tokens(std::move(tokens)) {}

bool TokenizedText::Contains(CharacterRange range) const {
    return range.start >= 0 && range.start <= range.end && range.end < std::ssize(_text);
}

std::optional<CharacterRange> TokenizedText::NearestWord(int index) const {
    const Token* word = WordFrom(index, BACKWARDS);
    const Token* next = WordFrom(index, FORWARDS);
    // With words at 0–4 and 7–10 (ends excluded) and a mark token at 5–6, index 5 is 1 from the
    // first word's end and 2 from the second's start, so the first wins. A tie also goes to the
    // earlier word.
    if (!word || (next && std::abs(next->StartIndex - index) < std::abs(word->EndIndex - index))) word = next;
    if (!word) return std::nullopt;
    return CharacterRange{word->StartIndex, word->EndIndex - 1};
}

std::string TokenizedText::WordAt(int index) const {
    const Token* token = TokenAt(index);
    return token && token->IsWord() ? token->Text : "";
}

CharacterRange TokenizedText::DraggedRange(int anchor, int current) const {
    if (_text.empty()) return {};
    const auto [from, to] = std::minmax(anchor, current);
    const Token* first = WordFrom(from, BACKWARDS);
    const Token* last = WordFrom(to, FORWARDS);
    // An end of the drag that lies between tokens finds no word and keeps its raw index.
    CharacterRange range{first ? first->StartIndex : from, last ? last->EndIndex - 1 : to};

    // For "Hi, you", dragging from 0 to 1 covers "Hi" and then takes in the comma, giving 0–2.
    // Dragging on to the space at 3 finds no token, and trimming brings the end back to 2.
    if (current < anchor) {
        const Token* mark = Neighbour(TokenAt(range.start), BACKWARDS);
        if (mark && mark->IsPunct) range.start = mark->StartIndex;
    } else {
        const Token* mark = Neighbour(TokenAt(range.end), FORWARDS);
        if (mark && mark->IsPunct) range.end = mark->EndIndex - 1;
    }

    // Tokens may reach past the text, so both ends are clamped before Trimmed reads characters at
    // them.
    const int lastIndex = static_cast<int>(_text.size()) - 1;
    return Trimmed({std::clamp(range.start, 0, lastIndex), std::clamp(range.end, 0, lastIndex)});
}

std::string TokenizedText::PhraseOf(CharacterRange range) const {
    if (!Contains(range) || !TokenAt(range.start) || !TokenAt(range.end)) return "";
    // The end is included, hence the + 1: range 0–2 takes three units.
    return Utf16::ToUtf8(_text.substr(range.start, range.end - range.start + 1));
}

const TokenizedText::Token* TokenizedText::TokenAt(int index) const {
    const auto found = std::ranges::find_if(
        _tokens, [index](const Token& token) { return token.StartIndex <= index && index < token.EndIndex; });
    return found == _tokens.end() ? nullptr : &*found;
}

const TokenizedText::Token* TokenizedText::Neighbour(const Token* token, Direction direction) const {
    // The null test must come first: it also keeps front and back from being called on an empty
    // list.
    if (!token || token == (direction == BACKWARDS ? &_tokens.front() : &_tokens.back())) return nullptr;
    return token + direction;
}

const TokenizedText::Token* TokenizedText::WordFrom(int index, Direction direction) const {
    const Token* token = TokenAt(index);
    while (token && !token->IsWord()) token = Neighbour(token, direction);
    return token;
}

// A range of white space alone comes out reversed, as 3–3 becomes 4–3, which Contains rejects.
CharacterRange TokenizedText::Trimmed(CharacterRange range) const {
    while (range.start <= range.end && Strings::IsWhiteSpace(_text[range.start])) ++range.start;
    while (range.end >= range.start && Strings::IsWhiteSpace(_text[range.end])) --range.end;
    return range;
}

}  // namespace Velquor
