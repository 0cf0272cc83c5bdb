/*
 * Wraps the image downloader so that each download counts in the asset manager's progress and
 * callbacks stop once their owner is gone. Progress reports add the address to the count, and
 * either the download's end or an error takes it out again.
 */
#include "app/managers/AssetLoaderHelper.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "engine/net/ImageCache.h"
#include "engine/net/ImageDownloader.h"

namespace Velquor::AssetLoaderHelper {
namespace {

constexpr int COMPLETE_PERCENT = 100;

void Notify(LifeHandle owner, const std::function<void(const std::string&)>& callback, const std::string& text) {
    if (callback && owner.IsAlive()) callback(text);
}

}  // namespace

void LoadImageFromUrl(const Lifetime& owner, ImageLoad load) {
    // Both refusals only log and return: no callback comes, not even onError.
    if (load.url.empty()) return Log::Error("AssetLoaderHelper: LoadImageFromUrl: url is null or empty");
    if (load.targetImage && load.targetRenderer) {
        return Log::Error("AssetLoaderHelper: LoadImageFromUrl: targetImage and targetRenderer are both not null");
    }

    const std::string url = load.url;
    const LifeHandle life = owner.Handle();
    const Ref<AssetLoadingManager> assets = GameManager::Instance->AssetLoadingManager;
    // Asked once before the load starts, because the answer picks the fade time and decides
    // whether progress is counted.
    const bool isCached = ImageCache::IsCached(url);
    if (load.onLoadingStarted) load.onLoadingStarted({url, isCached});

    ImageRequest request{.url = url,
                         .image = load.targetImage,
                         .renderer = load.targetRenderer,
                         .fadeSeconds = isCached ? load.fadeTimeCached : load.fadeTimeDownload};
    request.onProgress = [=](int percent) {
        // The final 100 is left out because the handlers below remove the address. An entry added
        // after its removal would keep the manager loading.
        if (assets && percent != COMPLETE_PERCENT && !isCached) assets->TrackUrlDownloadProgress(url, percent);
    };
    request.onDownloaded = [=, callback = std::move(load.onDownloaded)] {
        if (assets) assets->TrackFinishUrlDownload(url);
        Log::Info("AssetLoaderHelper: Finished {}", url);
        Notify(life, callback, url);
    };
    request.onLoaded = [=, callback = std::move(load.onLoaded)] { Notify(life, callback, url); };
    request.onError = [=, callback = std::move(load.onError)](const std::string& error) {
        // The count is corrected before and apart from the owner check, so a load whose owner is
        // gone still leaves the progress.
        if (assets) assets->TrackFinishUrlDownload(url);
        Log::Error("AssetLoaderHelper: Error loading image from {}: {}", url, error);
        Notify(life, callback, error);
    };
    ImageDownloader::Load(std::move(request));
}

}  // namespace Velquor::AssetLoaderHelper
