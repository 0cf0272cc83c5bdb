/*
 * Lays out arbitrary bytes as marked-up text, queries the result around its middle, and aborts if
 * layout and text differ in their number of characters.
 */
#include "engine/text/TextLayout.h"

using namespace Velquor;

// The first byte chooses the format, and the rest is markup.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no format byte, and size - 1 below would wrap round.
    if (size == 0) return 0;
    const uint8_t switches = data[0];
    const TextFormat format{.families = "Inter",
                            .wrap = (switches & 1) != 0,
                            .rightToLeft = (switches & 2) != 0,
                            .ellipsis = (switches & 4) != 0};
    // The same byte is also the width: 5 gives wrapping, an ellipsis and a width of 5.
    const Vec2 bounds(static_cast<float>(switches), 100);

    TextLayout layout(StyledText::FromMarkup({reinterpret_cast<const char*>(data) + 1, size - 1}), format, bounds);
    layout.Place({{}, bounds}, Vec2(0.5f), (switches & 8) != 0);
    if (layout.Characters().size() != layout.Text().characters.size()) std::abort();
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) layout.Text().StyleAt(glyph.firstCharacterIndex);
    layout.WordAt(bounds / 2.f);
    layout.LinkAt(bounds / 2.f);
    layout.CaretX(layout.NearestCaretIndex(bounds / 2.f));
    return 0;
}
