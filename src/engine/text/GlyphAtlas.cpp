/*
 * Packs glyph pictures into shelves, rows of one height each, and remembers where each combination
 * of glyph, size and shift went. Get answers from that map or rasterizes, allocates and copies.
 * Two atlases are made on first use; a hook in the layout phase empties those that are too full,
 * and a shutdown hook destroys them.
 */
#include "engine/text/GlyphAtlas.h"

#include <cstring>

namespace Velquor {
namespace {

constexpr int WIDTH = 2048;
constexpr int FIRST_HEIGHT = 256;
constexpr int MAX_HEIGHT = 4096;
constexpr int NEARLY_FULL_HEIGHT = MAX_HEIGHT * 3 / 4;
constexpr int SHELF_STEP = 8;
constexpr int MIPMAP_PADDING = 6;

std::optional<GlyphAtlas> exact;
std::optional<GlyphAtlas> scalable;
// A request waits here for the layout hook, since emptying an atlas in the middle of a frame would
// pull the pictures from under quads already collected.
bool mustStartAfresh = false;

const FrameHook MAKE_ROOM(FramePhase::Layout, [] {
    const bool afresh = std::exchange(mustStartAfresh, false);
    for (std::optional<GlyphAtlas>* atlas : {&exact, &scalable}) {
        if (*atlas) (*atlas)->MakeRoom(afresh);
    }
});

const FrameHook RELEASE_ATLASES(FramePhase::Shutdown, [] {
    exact.reset();
    scalable.reset();
});

}  // namespace

GlyphAtlas& GlyphAtlas::Exact() {
    return exact ? *exact : exact.emplace(false);
}

GlyphAtlas& GlyphAtlas::Scalable() {
    return scalable ? *scalable : scalable.emplace(true);
}

size_t GlyphAtlas::HeldBytes() {
    size_t bytes = 0;
    for (const auto* atlas : {&exact, &scalable}) {
        if (*atlas) bytes += (*atlas)->_texture.Pixels().Pixels().size_bytes();
    }
    return bytes;
}

GlyphAtlas::GlyphAtlas(bool mipmaps)
    : _texture(Bitmap(WIDTH, FIRST_HEIGHT), {.mipmaps = mipmaps}), _padding(mipmaps ? MIPMAP_PADDING : 0) {}

GlyphAtlas::Entry GlyphAtlas::Get(GlyphId glyph, int sizeSteps, int shiftSteps) {
    // The empty entry goes in before the work is done, so a blank glyph or one without room is not
    // rasterized again until MakeRoom clears the map.
    const auto [known, isNew] = _entries.try_emplace({glyph, sizeSteps, shiftSteps});
    if (!isNew) return known->second;

    const GlyphImage image = Shaper::Rasterize(glyph, static_cast<float>(sizeSteps) / STEPS_PER_PIXEL,
                                               static_cast<float>(shiftSteps) / STEPS_PER_PIXEL);
    const auto area = image.pixels.empty() ? std::nullopt : Allocate(image.width, image.height);
    if (!area) return {};

    Bitmap bitmap(image.width, image.height);
    std::memcpy(bitmap.Pixels().data(), image.pixels.data(), image.pixels.size());
    _texture.CopyBlock(bitmap, {0, 0, image.width, image.height}, area->x, area->y);
    // The bottom edge is the top minus the height: a top of 10 and a height of 12 reach down to
    // -2.
    return known->second = {
               *area, {{image.left, image.top - image.height}, {image.width, image.height}}, image.colored};
}

void GlyphAtlas::StartAfreshSoon() {
    mustStartAfresh = true;
}

void GlyphAtlas::ClearIfNearlyFull() {
    MakeRoom(false);
}

void GlyphAtlas::MakeRoom(bool afresh) {
    // The limit is 3072 rows, which leaves 1024 for new glyphs before the next check.
    if (UsedHeight() < NEARLY_FULL_HEIGHT && !(afresh && _texture.Height() > FIRST_HEIGHT)) return;
    _entries.clear();
    _shelves.clear();
    _texture.SetPixels(Bitmap(WIDTH, FIRST_HEIGHT));
}

std::optional<PixelArea> GlyphAtlas::Allocate(int width, int height) {
    // Rounded up to a multiple of 8, so that glyphs of similar height share a shelf: 20 rows with
    // a padding of 6 take 32.
    const int shelfHeight = (height + _padding + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        return candidate.height == shelfHeight && candidate.usedWidth + width <= WIDTH;
    });
    if (shelf == _shelves.end()) {
        if (width > WIDTH || UsedHeight() + shelfHeight > MAX_HEIGHT) return std::nullopt;
        // Appended at the end, which keeps the last shelf the lowest one, as UsedHeight expects.
        shelf = _shelves.insert(shelf, {.y = UsedHeight(), .height = shelfHeight});
    }
    // Doubling from 256 cannot pass 4096, given the check above. The old pixels keep their place,
    // so areas handed out earlier still hold.
    while (UsedHeight() > _texture.Height()) {
        Bitmap taller(WIDTH, _texture.Height() * 2);
        taller.Copy(_texture.Pixels(), {0, 0, WIDTH, _texture.Height()}, 0, 0);
        _texture.SetPixels(std::move(taller));
    }
    // The padding keeps neighbours from bleeding into each other in the smaller mip-maps.
    const int x = std::exchange(shelf->usedWidth, shelf->usedWidth + width + _padding);
    return PixelArea{x, shelf->y, width, height};
}

}  // namespace Velquor
