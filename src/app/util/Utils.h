#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

class Image;

namespace Utils {

/// The sprite's own texture when the two are equally wide. Otherwise a copy of its area, which the caller destroys.
Ref<Texture> SpriteToTexture2D(const Sprite& sprite);
Ref<Texture> ToTexture2D(Ref<Image> image);
Sprite Texture2DToSprite(Ref<Texture> texture);
void SetTexture2D(Ref<Image> image, Ref<Texture> texture);

void CopyToClipboard(const std::string& text);

/// Calls back on the main thread after some real time, unless the token is cancelled first.
Task<> CallAfter(int milliseconds, CancellationToken token, std::function<void()> callback);

/// Of a burst of calls to the result only the last reaches `func`, once no other has followed for so long.
template <class T>
std::function<void(T)> Debounce(std::function<void(T)> func, int milliseconds = 300) {
    return [=, pending = std::make_shared<CancellationSource>()](T argument) {
        CallAfter(milliseconds, pending->Restart(), [=] { func(argument); });
    };
}

}  // namespace Utils
}  // namespace Velquor
