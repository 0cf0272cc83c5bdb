#include "engine/render/Texture.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/device/Window.h"
#include "engine/flow/Threads.h"
#include "engine/render/gl/Gl.h"

namespace Velquor {
namespace {

constexpr float CHANNEL_MAX = 255;
/// Kept whole, the pictures of every place and screen seen so far held twice this after an hour of use, the Earth's
/// alone more; a place and the home draw about 20 MB together.
constexpr size_t LOADED_BUDGET = 32 * 1024 * 1024;
/// A picture drawn or read in this many frames is never let go, so that what is on screen is never read twice.
constexpr uint64_t IDLE_FRAMES = 120;

std::unordered_map<const Texture*, std::unique_ptr<Texture>> sharedTextures;
std::map<std::filesystem::path, Ref<Texture>> texturesByFile;
/// Every texture alive. A texture may be made and dropped on a worker, such as a picture downloaded, before it is
/// drawn. Never destroyed, so that a texture may end after any other list.
struct Alive {
    std::mutex mutex;
    std::unordered_set<const Texture*> textures;
};

Alive& AliveTextures() {
    static auto* alive = new Alive;
    return *alive;
}
size_t loadedBudget = LOADED_BUDGET;
uint64_t frame = 1;

const FrameHook RELEASE_TEXTURES(FramePhase::Shutdown, [] {
    texturesByFile.clear();
    sharedTextures.clear();
});

size_t BytesOf(const Bitmap& pixels) {
    return pixels.Pixels().size_bytes();
}

size_t BytesOf(const std::vector<Bitmap>& levels) {
    size_t bytes = 0;
    for (const Bitmap& level : levels) bytes += BytesOf(level);
    return bytes;
}

std::filesystem::path FindPicture(std::string_view name) {
    for (const char* extension : {".png", ".jpg", ""}) {
        if (const auto file = AssetFiles::Find(fmt::format("{}{}", name, extension))) return *file;
    }
    throw AssetError(fmt::format("There is no picture \"{}\"", name));
}

Bitmap DecodeOrClear(const std::filesystem::path& file) {
    try {
        return Bitmap::Decode(Files::Read(file).value_or(""));
    } catch (const BitmapError& error) {
        Log::Error("{}: {}", file.string(), error.what());
        return Bitmap(1, 1);
    }
}

uint8_t ToChannel(float value) {
    return static_cast<uint8_t>(std::lround(Clamp01(value) * CHANNEL_MAX));
}

Pixel Premultiplied(Pixel pixel) {
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    return pixel;
}

std::vector<Pixel> Premultiply(std::span<const Pixel> straight) {
    std::vector<Pixel> pixels(straight.size());
    std::ranges::transform(straight, pixels.begin(), Premultiplied);
    return pixels;
}

/// The size of the next smaller level of detail.
std::pair<int, int> HalfSize(int width, int height) {
    return {std::max(1, width / 2), std::max(1, height / 2)};
}

/// Fills rows of `target` with the mean of each 2x2 block of `source`, which is twice as large; a side of 1 is kept,
/// and an odd last row or column is left out. The graphics driver could do this, but on a software rasteriser its
/// first use compiles a shader, which costs more than a large picture's whole chain.
void Downsample(const Bitmap& source, Bitmap& target, int firstRow, int endRow, bool premultiply) {
    const int right = source.Width() - 1;
    const int bottom = source.Height() - 1;
    const std::span<const Pixel> pixels = source.Pixels();
    const auto rowAt = [&](int y) { return &pixels[static_cast<size_t>(std::min(y, bottom)) * source.Width()]; };
    const auto channelMean = [](uint32_t sum) { return static_cast<uint8_t>((sum + 2) / 4); };
    for (int y = firstRow; y < endRow; ++y) {
        const Pixel* upper = rowAt(2 * y);
        const Pixel* lower = rowAt(2 * y + 1);
        Pixel* out = &target.At(0, y);
        for (int x = 0; x < target.Width(); ++x) {
            const int left = std::min(2 * x, right);
            const int next = std::min(2 * x + 1, right);
            Pixel block[] = {upper[left], upper[next], lower[left], lower[next]};
            if (premultiply) std::ranges::transform(block, block, Premultiplied);
            out[x] = {channelMean(block[0].r + block[1].r + block[2].r + block[3].r),
                      channelMean(block[0].g + block[1].g + block[2].g + block[3].g),
                      channelMean(block[0].b + block[1].b + block[2].b + block[3].b),
                      channelMean(block[0].a + block[1].a + block[2].a + block[3].a)};
        }
    }
}

/// Makes the smaller levels of detail of `top` again where its rows [first, end) have changed, filling `levels` first
/// when it is empty, and tells `changed` which rows of each level it made.
void UpdateLevels(const Bitmap& top, std::vector<Bitmap>& levels, int first, int end, bool premultiply,
                  const std::function<void(int level, const Bitmap& pixels, int first, int end)>& changed = {}) {
    if (levels.empty()) {
        first = 0;
        end = top.Height();
        for (auto [width, height] = HalfSize(top.Width(), top.Height());;
             std::tie(width, height) = HalfSize(width, height)) {
            levels.emplace_back(width, height);
            if (width <= 1 && height <= 1) break;
        }
    }
    const Bitmap* source = &top;
    for (size_t index = 0; index < levels.size(); ++index) {
        Bitmap& level = levels[index];
        first = std::min(first / 2, level.Height() - 1);
        end = std::clamp((end + 1) / 2, first + 1, level.Height());
        Downsample(*source, level, first, end, premultiply && index == 0);
        if (changed) changed(static_cast<int>(index + 1), level, first, end);
        source = &level;
    }
}

/// A picture file's pixels with their smaller levels of detail, made together on a worker.
std::pair<Bitmap, std::vector<Bitmap>> Unpack(const std::filesystem::path& file) {
    std::pair<Bitmap, std::vector<Bitmap>> unpacked(DecodeOrClear(file), std::vector<Bitmap>{});
    UpdateLevels(unpacked.first, unpacked.second, 0, unpacked.first.Height(), false);
    return unpacked;
}

}  // namespace

struct Texture::Upload {
    GlObject texture{GlKind::Texture};
    bool mipmaps;
    /// Whether the levels have their storage, which the first upload gives them together with their pixels.
    bool allocated = false;
    /// The rows that are out of date.
    int firstStaleRow = 0;
    int endStaleRow;
    /// The smaller levels of detail, kept from the first time that only some rows change, so that only theirs are
    /// made again.
    std::vector<Bitmap> levels;
    /// What the graphics driver keeps of it once uploaded.
    size_t driverBytes;

    Upload(const Bitmap& pixels, TextureOptions options)
        : mipmaps(options.mipmaps), endStaleRow(pixels.Height()), driverBytes(BytesOf(pixels)) {
        // A chain of levels adds a third.
        if (mipmaps) driverBytes += driverBytes / 3;
        const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    }

    bool IsStale() const { return firstStaleRow < endStaleRow; }
    size_t Bytes() const { return (allocated ? driverBytes : 0) + BytesOf(levels); }

    void MarkStale(int first, int end) {
        firstStaleRow = IsStale() ? std::min(firstStaleRow, first) : first;
        endStaleRow = std::max(endStaleRow, end);
    }

    /// `ready` may hold the smaller levels of these pixels with straight alpha, made beforehand; they are used up.
    void Refresh(const Bitmap& pixels, Alpha alpha, std::vector<Bitmap>& ready) {
        const size_t width = pixels.Width();
        const int rowCount = endStaleRow - firstStaleRow;
        std::span<const Pixel> rows = pixels.Pixels().subspan(firstStaleRow * width, rowCount * width);
        std::vector<Pixel> premultiplied;
        if (alpha == Alpha::Premultiplied) rows = premultiplied = Premultiply(rows);
        Write(0, pixels.Width(), pixels.Height(), firstStaleRow, rowCount, rows.data());
        if (mipmaps) RefreshLevels(pixels, alpha, ready);
        allocated = true;
        firstStaleRow = endStaleRow = 0;
    }

private:
    /// Rows of one level: the first time the whole level, which is given its storage with them.
    void Write(int level, int width, int height, int first, int count, const Pixel* rows) const {
        if (allocated) {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows);
        } else {
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows);
        }
    }

    void RefreshLevels(const Bitmap& pixels, Alpha alpha, std::vector<Bitmap>& ready) {
        const auto upload = [this](int level, const Bitmap& rows, int first, int end) {
            Write(level, rows.Width(), rows.Height(), first, end - first, &rows.At(0, first));
        };
        const bool whole = firstStaleRow == 0 && endStaleRow == pixels.Height();
        if (whole && levels.empty()) {
            if (alpha == Alpha::Straight && !ready.empty()) {
                for (size_t index = 0; index < ready.size(); ++index) {
                    upload(static_cast<int>(index + 1), ready[index], 0, ready[index].Height());
                }
                ready.clear();
                return;
            }
            // Made for this upload alone: only a texture whose rows change one block at a time keeps its levels.
            std::vector<Bitmap> once;
            return UpdateLevels(pixels, once, 0, pixels.Height(), alpha == Alpha::Premultiplied, upload);
        }
        UpdateLevels(pixels, levels, firstStaleRow, endStaleRow, alpha == Alpha::Premultiplied, upload);
    }
};

Texture::Texture(Bitmap pixels, TextureOptions options) : _pixels(std::move(pixels)), _options(options) {
    Alive& alive = AliveTextures();
    const std::scoped_lock lock(alive.mutex);
    alive.textures.insert(this);
}

Texture::~Texture() {
    Alive& alive = AliveTextures();
    const std::scoped_lock lock(alive.mutex);
    alive.textures.erase(this);
}

Ref<Texture> Texture::Create(Bitmap pixels, TextureOptions options) {
    auto texture = std::make_unique<Texture>(std::move(pixels), options);
    Texture* created = texture.get();
    sharedTextures[created] = std::move(texture);
    return created;
}

Ref<Texture> Texture::LoadAsset(std::string_view name, Unpacking unpacking) {
    const std::filesystem::path file = FindPicture(name);
    Ref<Texture>& texture = texturesByFile[file];
    if (!texture) {
        texture = Create({});
        texture->_file = texture->_source = file;
    }
    if (unpacking == Unpacking::Ahead) texture->UnpackAhead();
    return texture;
}

void Texture::UnpackAhead() {
    // Only what is about to be drawn: a texture is not unpacked for nothing in tests.
    if (_file.empty() || _unpacked.valid() || !Window::Current()) return;
    auto unpacked = std::make_shared<std::promise<std::pair<Bitmap, std::vector<Bitmap>>>>();
    _unpacked = unpacked->get_future();
    Workers::Run([unpacked, file = _file] { unpacked->set_value(Unpack(file)); });
}

void Texture::Destroy() {
    EndLifetime();
    sharedTextures.erase(this);
}

void Texture::SetOptions(TextureOptions options) {
    _options = options;
    for (auto& upload : _uploads) upload.reset();
}

const Bitmap& Texture::Pixels() const {
    _lastUsed = frame;
    if (_unpacked.valid()) {
        try {
            std::tie(_pixels, _levels) = _unpacked.get();
            _file.clear();
        } catch (const std::future_error&) {
            // The workers were stopped before they came to it.
        }
    }
    if (!_file.empty()) _pixels = DecodeOrClear(std::exchange(_file, {}));
    return _pixels;
}

void Texture::SetPixels(Bitmap pixels) {
    _source.clear();
    _file.clear();
    _unpacked = {};
    _levels.clear();
    _pixels = std::move(pixels);
    for (auto& upload : _uploads) upload.reset();
}

void Texture::CopyBlock(const Bitmap& source, PixelArea area, int x, int y) {
    const int firstRow = std::clamp(y, 0, Height());
    const int endRow = std::clamp(y + area.height, firstRow, Height());
    _source.clear();
    _pixels.Copy(source, area, x, y);
    _levels.clear();
    for (auto& upload : _uploads) {
        if (upload) upload->MarkStale(firstRow, endRow);
    }
}

Color Texture::GetPixel(int x, int y) const {
    if (Pixels().IsEmpty()) return Color::Clear();
    const Pixel pixel = _pixels.At(std::clamp(x, 0, Width() - 1), std::clamp(Height() - 1 - y, 0, Height() - 1));
    return {pixel.r / CHANNEL_MAX, pixel.g / CHANNEL_MAX, pixel.b / CHANNEL_MAX, pixel.a / CHANNEL_MAX};
}

void Texture::SetPixel(int x, int y, Color color) {
    const Bitmap dot(1, 1, {ToChannel(color.r), ToChannel(color.g), ToChannel(color.b), ToChannel(color.a)});
    CopyBlock(dot, {0, 0, 1, 1}, x, Height() - 1 - y);
}

void Texture::Bind(int unit, Alpha alpha) const {
    _lastUsed = frame;
    glActiveTexture(GL_TEXTURE0 + unit);
    std::unique_ptr<Upload>& upload = _uploads[static_cast<int>(alpha)];
    if (!upload) upload = std::make_unique<Upload>(Pixels(), _options);
    glBindTexture(GL_TEXTURE_2D, upload->texture.Name());
    if (!upload->IsStale()) return;
    upload->Refresh(_pixels, alpha, _levels);
    // Levels made beforehand serve the first upload only.
    _levels.clear();
}

size_t Texture::HeldBytes() const {
    size_t bytes = BytesOf(_pixels) + BytesOf(_levels);
    for (const auto& upload : _uploads) bytes += upload ? upload->Bytes() : 0;
    return bytes;
}

size_t Texture::LetGo() {
    const size_t bytes = HeldBytes();
    _pixels = Bitmap();
    _levels.clear();
    for (auto& upload : _uploads) upload.reset();
    _file = _source;
    return bytes;
}

const FrameHook Texture::KEEP_WITHIN_BUDGET(FramePhase::Input, [] {
    ++frame;
    KeepWithinBudget();
});

size_t Texture::LoadedBytes() {
    size_t bytes = 0;
    for (const auto& [file, texture] : texturesByFile) bytes += texture ? texture->HeldBytes() : 0;
    return bytes;
}

Texture::Census Texture::All() {
    Census census;
    Alive& alive = AliveTextures();
    const std::scoped_lock lock(alive.mutex);
    for (const Texture* texture : alive.textures) {
        ++census.count;
        census.bytes += texture->HeldBytes();
    }
    return census;
}

size_t Texture::SetLoadedBudget(size_t bytes) {
    return std::exchange(loadedBudget, bytes);
}

void Texture::KeepWithinBudget() {
    size_t held = 0;
    std::vector<Texture*> idle;
    for (const auto& [file, texture] : texturesByFile) {
        if (!texture) continue;
        held += texture->HeldBytes();
        // One still being unpacked is let go once it is done.
        const bool isIdle = texture->_lastUsed + IDLE_FRAMES < frame && !texture->_unpacked.valid();
        if (isIdle && !texture->_source.empty() && texture->_file.empty()) idle.push_back(texture.Get());
    }
    if (held <= loadedBudget) return;
    std::ranges::sort(idle, {}, &Texture::_lastUsed);
    for (Texture* texture : idle) {
        if (held <= loadedBudget) break;
        held -= texture->LetGo();
    }
}

}  // namespace Velquor
