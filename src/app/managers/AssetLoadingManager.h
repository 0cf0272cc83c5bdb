#pragma once

#include <any>

#include "engine/Engine.h"

namespace Velquor {

template <class T>
struct AssetLoadedCallback {
    Velquor::AssetReference AssetReference;
    T Asset{};
    bool Success = false;
    std::string Error;
};

struct DownloadProgressEventArgs {
    /// Percent.
    int Progress = 0;
};

/// Loads keyed assets and scenes, knows whether anything is still loading, and reports one percentage for all of it.
///
///   const auto loaded = co_await assets->Load<Ref<Object>>(effectTemplate);
///   if (loaded.Success) Instantiate(loaded.Asset, Self());
///
/// A result is awaited and not called back, so it never reaches a caller that is gone.
class AssetLoadingManager : public Component {
public:
    static constexpr double ProgressUpdateInterval = 0.2;

    static inline Event<DownloadProgressEventArgs> OnDownloadProgressChanged;

    /// `T` is as for `AssetReference::LoadAsync`. A cached asset is there inside this call.
    template <class T>
    Task<AssetLoadedCallback<T>> Load(AssetReference reference);
    /// The asset of the result is the scene's name.
    Task<AssetLoadedCallback<std::string>> LoadScene(AssetReference reference);
    Task<bool> IsCached(AssetReference reference);
    void Unload(const AssetReference& reference) { _loadedAssets.erase(reference); }

    /// Ends in the first frame in which no asset and no image is loading.
    Task<> WaitForAllAssetsLoaded();
    void TrackUrlDownloadProgress(const std::string& url, int progress);
    void TrackFinishUrlDownload(const std::string& url);

private:
    static constexpr const char* INVALID_REFERENCE = "Invalid asset reference";

    struct AssetDownloadTracker {
        AssetReference reference;
        int64_t downloadSize;
        std::function<float()> fractionComplete;
    };

    void Update() override;

    static bool CheckKey(const AssetReference& reference);
    bool IsLoading() const { return !_loadingAssets.empty() || !_loadingUrls.empty(); }
    /// Counts a load as running until it ends, however it ends.
    Task<> Track(AssetReference reference, Task<> load, std::function<float()> fractionComplete);
    void BroadcastDownloadProgress() const;

    std::vector<AssetDownloadTracker> _loadingAssets;
    std::map<std::string, int> _loadingUrls;
    /// The `AssetHandle` of each running or successful load.
    std::map<AssetReference, std::any> _loadedAssets;
    double _lastProgressUpdate = 0;
};

template <class T>
Task<AssetLoadedCallback<T>> AssetLoadingManager::Load(AssetReference reference) {
    if (!CheckKey(reference)) co_return {.AssetReference = reference, .Error = INVALID_REFERENCE};

    AssetHandle<T> handle;
    if (const auto* known = std::any_cast<AssetHandle<T>>(&_loadedAssets[reference])) {
        handle = *known;
        co_await handle;
    } else {
        _loadedAssets[reference] = handle = reference.LoadAsync<T>();
        co_await Track(reference, handle.AsTask(), [handle] { return handle.PercentComplete(); });
    }
    if (!handle.Succeeded()) Unload(reference);
    co_return {reference, handle.Result(), handle.Succeeded(), handle.ErrorText()};
}

}  // namespace Velquor
