#pragma once

#include "engine/text/Shaper.h"
#include "engine/ui/draw/UiDrawList.h"

namespace Velquor {

/// How a glyph is turned and scaled about a point.
struct GlyphPose {
    Vec2 pivot;
    float scale = 1;
    /// Degrees, counter-clockwise.
    float rotation = 0;
};

/// Draws the glyphs of one graphic, which keeps it from frame to frame. At rest, each glyph is rasterised for the very
/// pixels that it covers. While the scale changes, one larger picture serves for all the sizes on the way.
class GlyphPainter {
public:
    void Begin(UiDrawList& list, float fontSize);
    void Add(GlyphId glyph, Vec2 origin, Color color, const GlyphPose& pose = {});
    void End();

private:
    void AddExact(GlyphId glyph, Vec2 origin, Color color);
    void AddScalable(GlyphId glyph, Vec2 origin, Color color, const GlyphPose& pose);

    UiDrawList* _list = nullptr;
    float _fontSize = 0;
    float _scale = 0;
    int64_t _frame = 0;
    bool _isAtRest = false;
    std::vector<UiQuad> _exactQuads;
    std::vector<UiQuad> _scalableQuads;
};

}  // namespace Velquor
