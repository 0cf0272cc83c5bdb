/*
 * Sorts each glyph into one of two batches of quads and hands both to the draw list in End. Begin
 * decides for the whole graphic whether it is at rest; Add then takes the exact path only for an
 * unturned, unscaled glyph. Calls go Begin, Add for each glyph, End, and the scale and frame kept
 * between rounds reveal a running resize.
 */
#include "engine/text/GlyphPainter.h"

#include <bit>

#include "engine/text/GlyphAtlas.h"

namespace Velquor {
namespace {

constexpr int STEPS = GlyphAtlas::STEPS_PER_PIXEL;
constexpr float MIN_PIXEL_SIZE = 0.5f;
constexpr float MAX_EXACT_SIZE = 320;
constexpr float MIN_SCALABLE_SIZE = 64;
constexpr float MAX_SCALABLE_SIZE = 256;

Color TintFor(const GlyphAtlas::Entry& entry, Color color) {
    // A coloured glyph keeps its own colours and takes only the opacity.
    return entry.colored ? Color::White().WithAlpha(color.a) : color;
}

}  // namespace

void GlyphPainter::Begin(UiDrawList& list, float fontSize) {
    // Must come before the old scale and frame are overwritten. Drawn at scale 1 in frame 10 and
    // 1.1 in frame 11, it is resizing; still 1.1 in frame 12, it is at rest again.
    const bool isResizing = _scale > 0 && _frame == Clock::Frame() - 1 && !Approximately(_scale, list.Scale());
    _list = &list;
    _fontSize = fontSize;
    _scale = list.Scale();
    _frame = Clock::Frame();
    _isAtRest = list.IsPixelAligned() && !isResizing && fontSize * _scale <= MAX_EXACT_SIZE;
}

void GlyphPainter::Add(GlyphId glyph, Vec2 origin, Color color, const GlyphPose& pose) {
    if (color.a <= 0 || _fontSize * _scale < MIN_PIXEL_SIZE) return;
    if (_isAtRest && pose.scale == 1 && pose.rotation == 0) {
        AddExact(glyph, origin, color);
    } else {
        AddScalable(glyph, origin, color, pose);
    }
}

void GlyphPainter::AddExact(GlyphId glyph, Vec2 origin, Color color) {
    Vec2 snapped = _list->SnapToPixel(origin);
    auto shift = static_cast<int>(std::lround((origin.x - snapped.x) * _scale * STEPS));
    // The atlas holds shifts to the right only. If 10.75 snaps to 11 at scale 1, the shift of -1
    // becomes 3 quarters from pixel 10.
    if (shift < 0) {
        shift += STEPS;
        snapped.x -= 1 / _scale;
    }
    const auto entry = GlyphAtlas::Exact().Get(glyph, static_cast<int>(std::lround(_fontSize * _scale * STEPS)), shift);
    if (entry.area.width == 0) return;
    const Rect rect{snapped + entry.bounds.min / _scale, entry.bounds.size / _scale};
    _exactQuads.push_back({CornersOf(rect), entry.area, TintFor(entry, color)});
}

void GlyphPainter::AddScalable(GlyphId glyph, Vec2 origin, Color color, const GlyphPose& pose) {
    // Rounding up to a power of two leaves just 64, 128 and 256, so a size of 100 uses the 128
    // picture and a smooth zoom needs few of them.
    const float wanted = std::clamp(_fontSize * _scale * std::abs(pose.scale), MIN_SCALABLE_SIZE, MAX_SCALABLE_SIZE);
    const auto pixelSize = static_cast<int>(std::bit_ceil(static_cast<unsigned>(wanted)));
    const auto entry = GlyphAtlas::Scalable().Get(glyph, pixelSize * STEPS, 0);
    if (entry.area.width == 0) return;

    const float unitsPerPixel = _fontSize / static_cast<float>(pixelSize);
    const float radians = pose.rotation * DEGREES_TO_RADIANS;
    // The pose's scale enters here and not in unitsPerPixel, so it also moves the glyph away from
    // or towards the pivot.
    const Vec2 right = Vec2(std::cos(radians), std::sin(radians)) * pose.scale;
    const glm::mat2 turn(right, Vec2(-right.y, right.x));
    auto corners = CornersOf({origin + entry.bounds.min * unitsPerPixel, entry.bounds.size * unitsPerPixel});
    for (Vec2& corner : corners) corner = pose.pivot + turn * (corner - pose.pivot);
    _scalableQuads.push_back({corners, entry.area, TintFor(entry, color)});
}

void GlyphPainter::End() {
    // An empty batch is skipped, which also avoids creating an atlas that nobody has used. Exact
    // glyphs are added before scalable ones, whatever the order of the Add calls.
    if (!_exactQuads.empty()) _list->AddQuads(GlyphAtlas::Exact().GetTexture(), _exactQuads);
    if (!_scalableQuads.empty()) _list->AddQuads(GlyphAtlas::Scalable().GetTexture(), _scalableQuads);
    _exactQuads.clear();
    _scalableQuads.clear();
    _list = nullptr;
}

}  // namespace Velquor
