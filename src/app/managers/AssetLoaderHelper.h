#pragma once

// Pictures by address, counted in the loading screen's progress. Main thread.
//
//   AssetLoaderHelper::LoadImageFromUrl(*this, {.url = url, .targetImage = image, .onLoaded = [this](auto&) { ... }});

#include "engine/Engine.h"

namespace Velquor {

class Image;
class Renderer;

namespace AssetLoaderHelper {

struct ImageLoadingStartedEventArgs {
    std::string url;
    bool isCached = false;
};

struct ImageLoad {
    std::string url;
    /// At most one of the two. With neither, the picture only goes into the cache.
    Ref<Image> targetImage;
    Ref<Renderer> targetRenderer;
    float fadeTimeCached = 0;
    float fadeTimeDownload = 0;

    /// Comes inside the call.
    std::function<void(const ImageLoadingStartedEventArgs&)> onLoadingStarted;
    /// These two receive the address. The first also comes for a cached picture, the second once it is in place.
    std::function<void(const std::string&)> onDownloaded;
    std::function<void(const std::string&)> onLoaded;
    /// Receives the cause, which has been logged.
    std::function<void(const std::string&)> onError;
};

/// The load runs to its end, but its callbacks end with the owner, so they may capture it.
void LoadImageFromUrl(const Lifetime& owner, ImageLoad load);

}  // namespace AssetLoaderHelper
}  // namespace Velquor
