/*
 * Holds pixels in one block, moves them to and from PNG and JPEG through the stb libraries, and
 * copies, flips and scales them. Sizes pass `CheckSize` before memory is taken for them. The block
 * may come from `malloc` or from the decoder, so each pointer carries the function that frees it.
 * An empty picture has a null block, which the methods test for before they touch a pixel.
 */
#include "engine/render/Bitmap.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

namespace Velquor {
namespace {

constexpr int CHANNELS = 4;
// The casts between `Pixel` and the libraries' bytes rely on this layout.
static_assert(sizeof(Pixel) == CHANNELS && alignof(Pixel) == 1);
constexpr int ALPHA_CHANNEL = 3;

void CheckSize(int width, int height) {
    const bool sidesFit = width >= 0 && height >= 0 && width <= Bitmap::MAX_SIDE && height <= Bitmap::MAX_SIDE;
    // The sides alone are not enough: 8192 x 8192 fits both but is twice `MAX_PIXELS`. The product
    // is taken in 64 bits.
    if (!sidesFit || int64_t{width} * height > Bitmap::MAX_PIXELS) {
        throw BitmapError(fmt::format("A picture of {} x {} pixels is not supported", width, height));
    }
}

// The encoders may call this many times for one file, so it adds to the string.
void Append(void* output, void* bytes, int count) {
    static_cast<std::string*>(output)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    // Must come before `Allocate`, where a negative side would turn into a huge count.
    CheckSize(width, height);
    Allocate();
    std::ranges::fill(Pixels(), fill);
}

Bitmap::Bitmap(const Bitmap& other) : _width(other._width), _height(other._height) {
    Allocate();
    std::ranges::copy(other.Pixels(), Pixels().begin());
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    // The copy is complete before anything here changes, so a failed allocation leaves this
    // picture as it was.
    if (this != &other) *this = Bitmap(other);
    return *this;
}

// The sizes are set to 0 along with the pointer's move, so the source is left as a proper empty
// picture.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : _width(std::exchange(other._width, 0)),
      _height(std::exchange(other._height, 0)),
      _count(std::exchange(other._count, 0)),
      _pixels(std::move(other._pixels)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    _width = std::exchange(other._width, 0);
    _height = std::exchange(other._height, 0);
    _count = std::exchange(other._count, 0);
    _pixels = std::move(other._pixels);
    return *this;
}

void Bitmap::Allocate() {
    _count = static_cast<size_t>(_width) * _height;
    // The release function has to be in place before `reset`, which changes only the pointer.
    _pixels = {nullptr, {std::free}};
    if (_count == 0) return;
    _pixels.reset(static_cast<Pixel*>(std::malloc(_count * sizeof(Pixel))));
    if (!_pixels) throw std::bad_alloc();
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    // The decoder knows more formats, but downloaded bytes need reach only these two.
    const bool known = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    if (!known || bytes.size() > std::numeric_limits<int>::max()) throw BitmapError("Not a PNG or JPEG picture");

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // Reads just the header, so a small file that claims an enormous size is refused before its
    // pixels take memory.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr)) throw BitmapError("The picture is corrupt");
    CheckSize(width, height);

    // Asks for four channels whatever the file has; a picture without alpha becomes opaque.
    stbi_uc* const pixels = stbi_load_from_memory(data, size, &width, &height, nullptr, CHANNELS);
    if (!pixels) throw BitmapError("The picture is corrupt");

    Bitmap bitmap;
    bitmap._width = width;
    bitmap._height = height;
    bitmap._count = static_cast<size_t>(width) * height;
    bitmap._pixels = {reinterpret_cast<Pixel*>(pixels), {stbi_image_free}};
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string file;
    // A row stride of 0 means that the rows follow each other without gaps.
    if (IsEmpty() || !stbi_write_png_to_func(Append, &file, _width, _height, CHANNELS, _pixels.get(), 0)) {
        throw BitmapError("The picture cannot be encoded");
    }
    return file;
}

std::string Bitmap::EncodeJpeg(int quality) const {
    std::string file;
    // JPEG has no alpha, so transparent pixels show their stored colour.
    if (IsEmpty() || !stbi_write_jpg_to_func(Append, &file, _width, _height, CHANNELS, _pixels.get(), quality)) {
        throw BitmapError("The picture cannot be encoded");
    }
    return file;
}

void Bitmap::Copy(const Bitmap& source, PixelArea area, int x, int y) {
    // Blocks within one picture may overlap, so the pixels are read from a copy.
    if (&source == this) return Copy(Bitmap(source), area, x, y);

    // Columns and rows count from the block's corner. With `x` = -3 and a block 10 wide at the
    // source's left edge, `firstColumn` is 3, and source column 3 lands in column 0 here.
    const int firstColumn = std::max({0, -area.x, -x});
    const int firstRow = std::max({0, -area.y, -y});
    const int endColumn = std::min({area.width, source._width - area.x, _width - x});
    const int endRow = std::min({area.height, source._height - area.y, _height - y});
    // Rows need no such test, since their loop then does not run.
    if (firstColumn >= endColumn) return;

    for (int row = firstRow; row < endRow; ++row) {
        std::copy_n(&source.At(area.x + firstColumn, area.y + row), endColumn - firstColumn,
                    &At(x + firstColumn, y + row));
    }
}

void Bitmap::FlipVertically() {
    if (IsEmpty()) return;
    // The middle row of an odd height stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int row = 0; row < _height / 2; ++row) {
        std::swap_ranges(&At(0, row), &At(0, row) + _width, &At(0, _height - 1 - row));
    }
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap result(width, height);
    // An empty source gives a fully transparent picture of the size asked for.
    if (IsEmpty() || result.IsEmpty()) return result;
    // Blends in linear light and weights colours by alpha, so transparent pixels do not tint the
    // edges.
    stbir_resize_uint8_srgb(reinterpret_cast<const unsigned char*>(_pixels.get()), _width, _height, 0,
                            reinterpret_cast<unsigned char*>(result._pixels.get()), width, height, 0, CHANNELS,
                            ALPHA_CHANNEL, 0);
    return result;
}

}  // namespace Velquor
