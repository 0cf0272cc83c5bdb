/*
 * Keeps one list of running asset loads and one map of image downloads, and turns both into a
 * single percentage. Listeners hear at once when a kind starts or when its last load ends, and
 * Update repeats the figure at intervals in between. Whatever is added to either collection must
 * be removed, or WaitForAllAssetsLoaded never ends.
 */
#include "app/managers/AssetLoadingManager.h"

#include <numeric>

namespace Velquor {
namespace {

constexpr int COMPLETE_PERCENT = 100;

// The list must not be empty, as its size is the divisor. The division drops the fraction: 33 and
// 34 give 33.
int Average(const std::vector<int>& percents) {
    return std::accumulate(percents.begin(), percents.end(), 0) / static_cast<int>(percents.size());
}

}  // namespace

VQ_REGISTER(AssetLoadingManager);

Task<AssetLoadedCallback<std::string>> AssetLoadingManager::LoadScene(AssetReference reference) {
    if (!CheckKey(reference)) co_return {.AssetReference = reference, .Error = INVALID_REFERENCE};
    const SceneLoad load = reference.LoadSceneAsync();
    try {
        co_await Track(reference, load.AsTask(), [load] { return load.Progress(); });
    } catch (const AssetError& error) {
        // A failed load becomes a result with Success still false, so callers check that and need
        // not catch AssetError.
        Log::Error("Failed to load scene {}: {}", reference.ToString(), error.what());
        co_return {.AssetReference = reference, .Error = error.what()};
    }
    co_return {reference, load.Name(), true};
}

Task<bool> AssetLoadingManager::IsCached(AssetReference reference) {
    co_return CheckKey(reference) && reference.DownloadSize() == 0;
}

Task<> AssetLoadingManager::WaitForAllAssetsLoaded() {
    co_await Until([this] { return !IsLoading(); });
}

void AssetLoadingManager::TrackUrlDownloadProgress(const std::string& url, int progress) {
    // The second value is true only for a new address; later reports just overwrite the percentage
    // and wait for Update.
    const bool isNew = _loadingUrls.insert_or_assign(url, progress).second;
    if (isNew && _loadingUrls.size() == 1) BroadcastDownloadProgress();
}

void AssetLoadingManager::TrackFinishUrlDownload(const std::string& url) {
    // A repeated or unknown address erases nothing and so causes no second broadcast.
    if (_loadingUrls.erase(url) > 0 && _loadingUrls.empty()) BroadcastDownloadProgress();
}

void AssetLoadingManager::Update() {
    if (!IsLoading() || Clock::RealTime() - _lastProgressUpdate <= ProgressUpdateInterval) return;
    _lastProgressUpdate = Clock::RealTime();
    BroadcastDownloadProgress();
}

bool AssetLoadingManager::CheckKey(const AssetReference& reference) {
    if (!reference.IsKeyValid()) Log::Error("{}: {}", INVALID_REFERENCE, reference.ToString());
    return reference.IsKeyValid();
}

Task<> AssetLoadingManager::Track(AssetReference reference, Task<> load, std::function<float()> fractionComplete) {
    _loadingAssets.push_back({reference, reference.DownloadSize(), std::move(fractionComplete)});
    // The guard also runs when the awaited load throws, so a failed load does not stay in the
    // list.
    const ScopeGuard untrack([&] {
        _loadingAssets.erase(std::ranges::find(_loadingAssets, reference, &AssetDownloadTracker::reference));
        if (_loadingAssets.empty()) BroadcastDownloadProgress();
    });
    if (reference.DownloadSize() > 0 && _loadingAssets.size() == 1) BroadcastDownloadProgress();
    co_await load;
}

// Assets with nothing to download are left out, as they would distort the average. Assets at 40
// and 60 give 50, images at 10, 20 and 30 give 20, and the reported figure is 35.
void AssetLoadingManager::BroadcastDownloadProgress() const {
    std::vector<int> assets;
    for (const AssetDownloadTracker& tracker : _loadingAssets) {
        if (tracker.downloadSize != 0)
            assets.push_back(static_cast<int>(tracker.fractionComplete() * COMPLETE_PERCENT));
    }
    std::vector<int> images;
    for (const auto& [url, percent] : _loadingUrls) images.push_back(percent);

    // Assets and images weigh the same, however many there are of each.
    std::vector<int> kinds;
    if (!assets.empty()) kinds.push_back(Average(assets));
    if (!images.empty()) kinds.push_back(Average(images));
    // With nothing to count the figure is 100, which is how listeners learn of the end.
    OnDownloadProgressChanged.Raise({kinds.empty() ? COMPLETE_PERCENT : Average(kinds)});
}

}  // namespace Velquor
