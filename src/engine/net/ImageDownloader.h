#pragma once

// Shows pictures from http and https addresses, through the `ImageCache`. Main thread; reading, unpacking and storing
// happen on workers.
//
//   ImageDownloader::Load({.url = portraitUrl, .image = portrait, .fadeSeconds = 0.2f});
//
// A load belongs to the program and runs to its end, so a handler that captures a component must check a `Ref` to it.
// Of several loads into one target the latest wins. A texture lasts as long as its target shows it, and a while longer.

#include "engine/Engine.h"

namespace Velquor {

class Image;
class Renderer;

struct ImageRequest {
    std::string url;
    /// At most one of the two. With neither, the picture only goes into the cache.
    Ref<Image> image;
    Ref<Renderer> renderer;
    float fadeSeconds = 0;
    /// False neither reads nor writes the cache.
    bool useCache = true;

    /// In percent, during a download.
    std::function<void(int)> onProgress;
    /// Every load ends in either this, also on a cache hit, or `onError`. Neither comes inside `Load`.
    std::function<void()> onDownloaded;
    /// The picture is in place. It does not come when the target is gone or has a later load.
    std::function<void()> onLoaded;
    /// Without this handler the error is logged.
    std::function<void(const std::string&)> onError;
};

namespace ImageDownloader {

Task<> Load(ImageRequest request);

/// Empties the image and switches it off. It lets go of its texture, and no load under way will reach it.
void Release(Ref<Image> image);
/// The address of the image's latest load, or nothing once it has been released.
std::string LatestUrl(Ref<Image> image);

}  // namespace ImageDownloader
}  // namespace Velquor
