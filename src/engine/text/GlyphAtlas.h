#pragma once

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/text/Shaper.h"

namespace Velquor {

/// The pictures of the glyphs in use, of all fonts, in one texture. A glyph is drawn into it when first asked for. The
/// texture grows as needed, and starts afresh between two frames when it is nearly full, or after a new scene once it
/// has grown, so that it holds the glyphs of what is shown now. Main thread.
class GlyphAtlas {
public:
    /// Sizes and shifts are counted in this many steps to the pixel.
    static constexpr int STEPS_PER_PIXEL = 4;

    struct Entry {
        PixelArea area;
        /// In pixels from the glyph's origin, y up.
        Rect bounds;
        bool colored = false;
    };

    /// For glyphs whose pixels fall on the screen's own.
    static GlyphAtlas& Exact();
    /// With mip-maps, for glyphs that are turned, scaled or out in the world.
    static GlyphAtlas& Scalable();

    explicit GlyphAtlas(bool mipmaps);

    /// The area is empty for a blank glyph, and for the rest of a frame in which the texture has run full.
    Entry Get(GlyphId glyph, int sizeSteps, int shiftSteps);
    Texture& GetTexture() { return _texture; }
    void ClearIfNearlyFull();
    /// Starts afresh when nearly full, or when `afresh` and the texture has grown.
    void MakeRoom(bool afresh);
    /// The atlases start afresh between two frames, those that have grown beyond their first size.
    static void StartAfreshSoon();
    /// What the atlases made so far hold in pixels.
    static size_t HeldBytes();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    std::optional<PixelArea> Allocate(int width, int height);
    int UsedHeight() const { return _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height; }

    Texture _texture;
    int _padding;
    std::vector<Shelf> _shelves;
    std::map<std::tuple<GlyphId, int, int>, Entry> _entries;
};

}  // namespace Velquor
