#include "engine/render/Texture.h"

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/device/Window.h"
#include "engine/flow/Threads.h"
#include "engine/render/gl/Gl.h"

namespace Velquor {
namespace {

constexpr float CHANNEL_MAX = 255;

std::unordered_map<const Texture*, std::unique_ptr<Texture>> sharedTextures;
std::map<std::filesystem::path, Ref<Texture>> texturesByFile;

const FrameHook RELEASE_TEXTURES(FramePhase::Shutdown, [] {
    texturesByFile.clear();
    sharedTextures.clear();
});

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

std::vector<Pixel> Premultiply(std::span<const Pixel> straight) {
    std::vector<Pixel> pixels(straight.begin(), straight.end());
    for (Pixel& pixel : pixels) {
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return pixels;
}

}  // namespace

struct Texture::Upload {
    GlObject texture{GlKind::Texture};
    /// The rows that are out of date.
    int firstStaleRow = 0;
    int endStaleRow;

    Upload(const Bitmap& pixels, TextureOptions options) : endStaleRow(pixels.Height()) {
        const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }

    bool IsStale() const { return firstStaleRow < endStaleRow; }

    void MarkStale(int first, int end) {
        firstStaleRow = IsStale() ? std::min(firstStaleRow, first) : first;
        endStaleRow = std::max(endStaleRow, end);
    }

    void Refresh(const Bitmap& pixels, Alpha alpha) {
        const size_t width = pixels.Width();
        const int rowCount = endStaleRow - firstStaleRow;
        std::span<const Pixel> rows = pixels.Pixels().subspan(firstStaleRow * width, rowCount * width);
        std::vector<Pixel> premultiplied;
        if (alpha == Alpha::Premultiplied) rows = premultiplied = Premultiply(rows);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, pixels.Width(), rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows.data());
        firstStaleRow = endStaleRow = 0;
    }
};

Texture::Texture(Bitmap pixels, TextureOptions options) : _pixels(std::move(pixels)), _options(options) {}

Texture::~Texture() = default;

Ref<Texture> Texture::Create(Bitmap pixels, TextureOptions options) {
    auto texture = std::make_unique<Texture>(std::move(pixels), options);
    Texture* created = texture.get();
    sharedTextures[created] = std::move(texture);
    return created;
}

Ref<Texture> Texture::LoadAsset(std::string_view name) {
    const std::filesystem::path file = FindPicture(name);
    Ref<Texture>& texture = texturesByFile[file];
    if (!texture) {
        texture = Create({});
        texture->_file = file;
        // What is loaded while there is a window is about to be drawn; a texture is not unpacked for nothing in tests.
        if (Window::Current()) {
            auto unpacked = std::make_shared<std::promise<Bitmap>>();
            texture->_unpacked = unpacked->get_future();
            Workers::Run([unpacked, file] { unpacked->set_value(DecodeOrClear(file)); });
        }
    }
    return texture;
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
    if (_unpacked.valid()) {
        try {
            _pixels = _unpacked.get();
            _file.clear();
        } catch (const std::future_error&) {
            // The workers were stopped before they came to it.
        }
    }
    if (!_file.empty()) _pixels = DecodeOrClear(std::exchange(_file, {}));
    return _pixels;
}

void Texture::SetPixels(Bitmap pixels) {
    _file.clear();
    _unpacked = {};
    _pixels = std::move(pixels);
    for (auto& upload : _uploads) upload.reset();
}

void Texture::CopyBlock(const Bitmap& source, PixelArea area, int x, int y) {
    const int firstRow = std::clamp(y, 0, Height());
    const int endRow = std::clamp(y + area.height, firstRow, Height());
    _pixels.Copy(source, area, x, y);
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
    glActiveTexture(GL_TEXTURE0 + unit);
    std::unique_ptr<Upload>& upload = _uploads[static_cast<int>(alpha)];
    if (!upload) upload = std::make_unique<Upload>(Pixels(), _options);
    glBindTexture(GL_TEXTURE_2D, upload->texture.Name());
    if (!upload->IsStale()) return;
    upload->Refresh(_pixels, alpha);
    if (_options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Velquor
