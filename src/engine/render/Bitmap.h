#pragma once

// A picture in memory: 8-bit sRGB RGBA with straight alpha, top row first. A plain value, safe on any thread.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Velquor {

/// A picture is corrupt, of an unknown kind or too large.
struct BitmapError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A block of pixels, counted from the top left.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Gives a picture's memory back to whoever made it.
struct PixelRelease {
    void (*free)(void*) = nullptr;
    void operator()(Pixel* pixels) const { free(pixels); }
};

class Bitmap {
public:
    static constexpr int MAX_SIDE = 8192;
    static constexpr int64_t MAX_PIXELS = int64_t{8192} * 4096;

    Bitmap() = default;
    /// Throws `BitmapError` beyond the limits.
    Bitmap(int width, int height, Pixel fill = {});
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap() = default;

    /// Reads a PNG or JPEG file's bytes. The size is checked before anything is unpacked. Throws `BitmapError`.
    static Bitmap Decode(std::string_view bytes);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _count == 0; }

    /// The position must lie inside the picture.
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    std::span<Pixel> Pixels() { return {_pixels.get(), _count}; }
    std::span<const Pixel> Pixels() const { return {_pixels.get(), _count}; }

    /// Copies a block of `source` to (x, y). What falls outside either picture is left out.
    void Copy(const Bitmap& source, PixelArea area, int x, int y);
    void FlipVertically();
    Bitmap Resized(int width, int height) const;

private:
    /// Room for the pixels of the size set, not yet filled.
    void Allocate();

    int _width = 0;
    int _height = 0;
    size_t _count = 0;
    /// Made here, or by the decoder, whose pixels are kept as they are: copying a large picture into fresh memory costs
    /// nearly as much as unpacking it.
    std::unique_ptr<Pixel[], PixelRelease> _pixels;
};

}  // namespace Velquor
