/*
 * Draws either a blinking caret or a translucent selection, depending on whether anchor and caret
 * differ. Both take their geometry from the field's Info at each draw, so they follow changes of
 * the layout.
 */
#include "engine/text/TextCaret.h"

#include "engine/text/TextField.h"

namespace Velquor {
namespace {

constexpr float CARET_WIDTH = 3;
constexpr double BLINK_SECONDS = 1.06;
constexpr float SELECTION_ALPHA = 0.25f;

}  // namespace

void TextCaret::Select(int anchor, int caret) {
    _anchor = anchor;
    _caret = caret;
    // Restarting the blink shows the caret at once after each move.
    _blinkStart = Clock::UnscaledTime();
}

Rect TextCaret::CaretRect() const {
    const TextLayout& layout = Find<TextField>()->Info();
    const LineInfo& line = layout.CaretLine(_caret);
    const float x = layout.CaretX(_caret);
    return Rect::FromCorners({x - CARET_WIDTH / 2, line.descender}, {x + CARET_WIDTH / 2, line.ascender});
}

void TextCaret::Draw(UiDrawList& list) {
    if (_anchor != _caret) return DrawSelection(list);
    // Lit for the first 0.53 seconds of each 1.06: at 0.4 it shows, at 0.8 it does not.
    const bool isLit = std::fmod(Clock::UnscaledTime() - _blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2;
    if (isLit) list.AddBox({.rect = CaretRect(), .paint = {color}});
}

void TextCaret::DrawSelection(UiDrawList& list) const {
    // Character by character, since a selection across directions is not one piece.
    const std::vector<CharacterInfo>& characters = Find<TextField>()->Info().Characters();
    // The selection is half-open, so 5 and 2 cover characters 2 to 4. The limit matters when the
    // text has become shorter than the selection.
    const int end = std::min(std::max(_anchor, _caret), static_cast<int>(characters.size()));
    for (int index = std::min(_anchor, _caret); index < end; ++index) {
        list.AddBox({.rect = Rect::FromCorners(characters[index].BottomLeft(), characters[index].TopRight()),
                     .paint = {color.WithAlpha(SELECTION_ALPHA)}});
    }
}

}  // namespace Velquor
