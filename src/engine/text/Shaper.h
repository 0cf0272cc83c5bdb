#pragma once

// The text module's door to Pango: turns characters into lines of glyphs, and glyphs into pixels. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/StyledText.h"

namespace Velquor {

/// One glyph of one font face. Valid for the life of the program.
struct GlyphId {
    uint32_t face = 0;
    uint32_t index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

/// Glyphs and characters that cannot be taken apart, such as a ligature or a letter with its marks.
struct ShapedCluster {
    struct Glyph {
        GlyphId id;
        /// From the cluster's left edge and the baseline, y up.
        float x = 0;
        float y = 0;
    };

    int firstCharacterIndex = 0;
    int characterCount = 0;
    float width = 0;
    bool rightToLeft = false;
    std::vector<Glyph> glyphs;
};

struct ShapedLine {
    int firstCharacterIndex = 0;
    /// From left to right.
    std::vector<ShapedCluster> clusters;
};

struct ShapingOptions {
    /// Font families in order of preference, separated by commas. The system's fonts fill any gap.
    std::string families;
    float size = 0;
    int weight = 400;
    /// Lines break at this width. Infinity for none.
    float wrapWidth = 0;
    bool rightToLeft = false;
};

struct GlyphImage {
    int width = 0;
    int height = 0;
    /// The top-left corner, seen from the glyph's origin with y up.
    int left = 0;
    int top = 0;
    /// A glyph that brings its own colours, such as an emoji. Any other is white.
    bool colored = false;
    /// RGBA with straight alpha, top row first.
    std::vector<uint8_t> pixels;
};

namespace Shaper {

/// Always gives at least one line.
std::vector<ShapedLine> Shape(const StyledText& text, const ShapingOptions& options);

/// Draws a glyph at `pixelSize` pixels to the em, moved right by `shift`, a fraction of a pixel.
GlyphImage Rasterize(GlyphId glyph, float pixelSize, float shift);

/// Whether one of the families holds the character.
bool Covers(const std::vector<std::string>& families, char32_t character);

/// How often `Shape` has run, for benchmarks and statistics.
uint64_t ShapeCount();

}  // namespace Shaper
}  // namespace Velquor
