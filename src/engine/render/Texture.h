#pragma once

// A picture that can be drawn. Its pixels live in memory, so everything but `Bind` works without a GPU; they are
// uploaded when first drawn. Main thread only.
//
//   Ref<Texture> logo = Texture::LoadAsset("images/logo");    shared, and kept until shutdown, its pixels reread at
//   will Ref<Texture> photo = Texture::Create(std::move(bitmap));  kept until `Destroy` or shutdown Texture
//   atlas(Bitmap(512, 512), {.mipmaps = false});      or owned like any value
//
// Texture coordinate (0, 0) is the top left corner.

#include <filesystem>
#include <future>
#include <memory>

#include "engine/flow/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Bitmap.h"

namespace Velquor {

struct FrameHook;

struct TextureOptions {
    bool mipmaps = true;
    bool repeat = false;
};

class Texture final : public Lifetime {
public:
    enum class Alpha { Straight, Premultiplied };

    explicit Texture(Bitmap pixels, TextureOptions options = {});
    ~Texture() override;

    /// `Ahead` for a picture that is about to be drawn, such as a material's; `WhenUsed` for one that may never be,
    /// such as a picture on a panel that is not shown, or on a canvas that is switched off.
    enum class Unpacking { Ahead, WhenUsed };

    static Ref<Texture> Create(Bitmap pixels, TextureOptions options = {});
    /// A PNG or JPEG file below the assets folder; the extension may be left out. A missing file throws `AssetError`.
    /// Ahead, it is unpacked on a worker when a window is open; otherwise when its pixels or size are first asked
    /// for. A corrupt one gives a logged error and one clear pixel.
    static Ref<Texture> LoadAsset(std::string_view name, Unpacking unpacking = Unpacking::Ahead);
    /// Empties every `Ref`. A texture from `Create` or `LoadAsset` is deleted inside this call.
    void Destroy();

    /// What the pictures of `LoadAsset` hold now, their pixels and the graphics driver's copies, in bytes. While it is
    /// above the budget, those that were not drawn or read for a while let go of both, the longest unused first, and
    /// are read from their files again when next used. A picture that was changed is never let go.
    static size_t LoadedBytes();
    /// Returns the budget before.
    static size_t SetLoadedBudget(size_t bytes);

    struct Census {
        size_t count = 0;
        /// Their pixels and the graphics driver's copies.
        size_t bytes = 0;
    };
    /// Every texture alive, of any kind.
    static Census All();

    int Width() const { return Pixels().Width(); }
    int Height() const { return Pixels().Height(); }
    Vec2 Size() const { return {Width(), Height()}; }
    const TextureOptions& Options() const { return _options; }
    void SetOptions(TextureOptions options);

    const Bitmap& Pixels() const;
    /// The size may change.
    void SetPixels(Bitmap pixels);
    /// Copies a block of `source` to (x, y), counted from the top left. Only those rows are uploaded again.
    void CopyBlock(const Bitmap& source, PixelArea area, int x, int y);
    /// These two count from the bottom left, as sprites do. Reading clamps to the edge; writing outside does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Makes it the 2D texture of a texture unit, which is left active.
    void Bind(int unit = 0, Alpha alpha = Alpha::Straight) const;

private:
    struct Upload;

    /// Starts unpacking a file that is still packed on a worker, when a window is open.
    void UnpackAhead();
    size_t HeldBytes() const;
    /// Back to the file it came from, as if it were not yet unpacked. Returns the bytes let go.
    size_t LetGo();
    static void KeepWithinBudget();
    /// Between two frames.
    static const FrameHook KEEP_WITHIN_BUDGET;

    mutable Bitmap _pixels;
    /// Set while the file has not been unpacked.
    mutable std::filesystem::path _file;
    /// The file being unpacked on a worker, when there is a window to draw it in, with its smaller levels of detail.
    mutable std::future<std::pair<Bitmap, std::vector<Bitmap>>> _unpacked;
    /// Those levels, until the first upload.
    mutable std::vector<Bitmap> _levels;
    TextureOptions _options;
    /// One for each kind of alpha.
    mutable std::unique_ptr<Upload> _uploads[2];
    /// The file of a picture of `LoadAsset` that has not been changed since.
    std::filesystem::path _source;
    /// The frame in which it was last drawn or read.
    mutable uint64_t _lastUsed = 0;
};

}  // namespace Velquor
