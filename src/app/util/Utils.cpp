/*
 * Converts between sprites, textures and images, and wraps the clipboard and a cancellable delay.
 * The image functions go through the sprite ones, so the rule on when a texture is shared or
 * copied sits in one place.
 */
#include "app/util/Utils.h"

#include "engine/device/Device.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor::Utils {

Ref<Texture> SpriteToTexture2D(const Sprite& sprite) {
    const Ref<Texture> texture = sprite.GetTexture();
    const Rect area = sprite.Area();
    if (area.size.x == texture->Size().x) return texture;

    const int width = static_cast<int>(area.size.x);
    const int height = static_cast<int>(area.size.y);
    // Sprites count from the bottom, bitmaps from the top.
    const int top = texture->Height() - static_cast<int>(area.min.y) - height;
    // For a texture 256 high and a sprite 64 high that starts at 32 from the bottom, the copy
    // begins at row 160.
    Bitmap pixels(width, height);
    pixels.Copy(texture->Pixels(), {static_cast<int>(area.min.x), top, width, height}, 0, 0);
    return Texture::Create(std::move(pixels));
}

Ref<Texture> ToTexture2D(Ref<Image> image) {
    return SpriteToTexture2D(image->GetSprite());
}

Sprite Texture2DToSprite(Ref<Texture> texture) {
    return Sprite(texture);
}

void SetTexture2D(Ref<Image> image, Ref<Texture> texture) {
    image->SetSprite(Texture2DToSprite(texture));
}

void CopyToClipboard(const std::string& text) {
    Device::SetClipboard(text);
}

// The token and callback are taken by value, so they outlive the caller's own during the wait.
Task<> CallAfter(int milliseconds, CancellationToken token, std::function<void()> callback) {
    co_await RealMilliseconds(milliseconds, token);
    callback();
}

}  // namespace Velquor::Utils
