/*
 * Loads pictures from the web into an Image or a renderer, or only into the caches when a request
 * has neither. Load takes a number on the target, waits a frame and calls FetchOnce, which joins
 * cached loads of the same address; Fetch then tries the recent textures, the disk and the network
 * in that order. Decoding happens on a worker. DownloadedPicture holds the shown texture and the
 * number of the latest load, by which Load tells whether its result is still wanted.
 */
#include "engine/net/ImageDownloader.h"

#include "engine/core/Files.h"
#include "engine/net/Http.h"
#include "engine/net/ImageCache.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {
namespace {

constexpr size_t MAX_FILE_BYTES = 24 * 1024 * 1024;
constexpr int MAX_SIDE = 2048;
/// About sixteen portraits: a screen of them and the one before. Each picture drawn holds the driver's copy besides.
constexpr size_t MAX_RECENT_PIXELS = 4 * 1024 * 1024;

using TexturePtr = std::shared_ptr<Texture>;
using Progress = std::function<void(int)>;

/// The textures used last, the newest in front, so that a list which scrolls back and forth unpacks nothing twice.
std::deque<std::pair<std::string, TexturePtr>> recent;
std::map<std::string, Task<TexturePtr>> running;

const FrameHook FORGET_PICTURES(FramePhase::Shutdown, [] {
    recent.clear();
    running.clear();
});

/// Sits on a target's object, to keep its texture alive and to know which load is its latest.
class DownloadedPicture : public Component {
public:
    static Ref<DownloadedPicture> Of(Ref<Object> object) {
        const Ref<DownloadedPicture> existing = object->Find<DownloadedPicture>();
        return existing ? existing : object->Add<DownloadedPicture>();
    }

    void Show(const ImageRequest& request, TexturePtr texture) {
        // Ends the previous fade first, since the colour read below becomes the goal of the new
        // one.
        _fade.Complete();
        _texture = std::move(texture);
        if (request.image) {
            request.image->SetSprite(Sprite(_texture.get()));
            FadeIn(request.image->GetColor(), request.fadeSeconds, [image = request.image](Color color) {
                if (image) image->SetAlpha(color.a);
            });
        } else if (request.renderer) {
            request.renderer->Properties().SetTexture("_MainTex", _texture.get());
            const Color tint = request.renderer->ViewOfSlot(0).GetColor("_Color", Color::White());
            FadeIn(tint, request.fadeSeconds, [renderer = request.renderer](Color color) {
                if (renderer) renderer->Properties().SetColor("_Color", color);
            });
        }
    }

    void Release() {
        _fade.Complete();
        _texture.reset();
        // A load still under way then no longer holds the latest number, so its picture is not
        // shown.
        ++latestLoad;
        latestUrl.clear();
    }

    int latestLoad = 0;
    std::string latestUrl;

private:
    void FadeIn(Color to, float seconds, const std::function<void(Color)>& set) {
        if (seconds <= 0) return;
        set(to.WithAlpha(0));
        _fade = AnimateValue(to.WithAlpha(0), to, seconds, set);
    }

    TexturePtr _texture;
    Tween _fade;
};

TexturePtr FindRecent(const std::string& url) {
    const auto found = std::ranges::find(recent, url, &decltype(recent)::value_type::first);
    return found == recent.end() ? nullptr : found->second;
}

void Remember(const std::string& url, TexturePtr texture) {
    std::erase_if(recent, [&](const auto& entry) { return entry.first == url; });
    recent.emplace_front(url, std::move(texture));
    size_t pixels = 0;
    const auto isBeyondBudget = [&](const auto& entry) {
        // Sums from the newest on; the first entry to pass the budget goes, with all older ones.
        // Of sizes 2, 1 and 2 million the first two stay, as the third brings the sum to 5
        // million.
        return (pixels += entry.second->Pixels().Pixels().size()) > MAX_RECENT_PIXELS;
    };
    recent.erase(std::ranges::find_if(recent, isBeyondBudget), recent.end());
}

std::unique_ptr<Bitmap> Unpack(std::string_view bytes) {
    Bitmap bitmap = Bitmap::Decode(bytes);
    const int side = std::max(bitmap.Width(), bitmap.Height());
    // A 4096 by 1024 picture becomes 2048 by 512. The minimum of 1 keeps a very thin one from
    // losing a side.
    const auto shrink = [side](int length) { return std::max(length * MAX_SIDE / side, 1); };
    if (side > MAX_SIDE) bitmap = bitmap.Resized(shrink(bitmap.Width()), shrink(bitmap.Height()));
    return std::make_unique<Bitmap>(std::move(bitmap));
}

Task<std::string> Download(std::string url, Progress onProgress) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) throw std::runtime_error("Not a web address");

    struct Reply {
        std::string bytes;
        int64_t length = 0;
    };
    const auto reply = std::make_shared<Reply>();
    const auto onChunk = [reply, onProgress](std::string_view chunk) {
        reply->bytes += chunk;
        const int64_t percent = reply->length > 0 ? std::ssize(reply->bytes) * 100 / reply->length : 0;
        if (onProgress) Guarded([&] { onProgress(static_cast<int>(std::min<int64_t>(percent, 100))); });
        return reply->bytes.size() <= MAX_FILE_BYTES;
    };
    // Owned by the program rather than by a target, since several loads may wait for these bytes.
    const HttpResult result = co_await Http::Stream({.url = url, .maxReplyBytes = MAX_FILE_BYTES}, Lifetime::Program(),
                                                    {[reply](int64_t length) { reply->length = length; }, onChunk});
    if (!result.error.empty()) throw std::runtime_error(result.error);
    if (!result.IsSuccess()) throw std::runtime_error(fmt::format("HTTP status {}", result.status));
    co_return std::move(reply->bytes);
}

Task<TexturePtr> Fetch(std::string url, bool useCache, Progress onProgress) {
    const std::filesystem::path file = ImageCache::FileOf(url);
    std::unique_ptr<Bitmap> bitmap;
    if (useCache && ImageCache::IsCached(url)) {
        // Textures in memory count only while the file exists, so removing a picture from the disk
        // cache also retires its texture here.
        if (TexturePtr texture = FindRecent(url)) co_return texture;
        try {
            bitmap = co_await RunOnWorker([file] { return Unpack(Files::Read(file).value_or("")); });
        } catch (const BitmapError&) {
            // The damaged file goes and `bitmap` stays null, which leads on to the download.
            ImageCache::Remove(url);
        }
    }
    if (!bitmap) {
        std::string bytes = co_await Download(url, std::move(onProgress));
        bitmap = co_await RunOnWorker([bytes = std::move(bytes), file, useCache] {
            // Decoded before storing, so bytes that fail to decode never reach the disk. The
            // original bytes are stored, not the shrunk picture.
            std::unique_ptr<Bitmap> unpacked = Unpack(bytes);
            if (useCache) ImageCache::Store(file, bytes);
            return unpacked;
        });
    }
    co_return std::make_shared<Texture>(std::move(*bitmap));
}

/// Loads of one address share a fetch.
Task<TexturePtr> FetchOnce(ImageRequest request) {
    if (!request.useCache) co_return co_await Fetch(request.url, false, request.onProgress);
    // Only the load that starts the fetch gets its progress reported.
    if (!running.contains(request.url)) running[request.url] = Fetch(request.url, true, request.onProgress);
    const Task<TexturePtr> fetch = running[request.url];
    // Runs on failure too, so that the next load of the address starts afresh instead of joining a
    // failed fetch.
    const ScopeGuard forget([&] { std::erase_if(running, [](const auto& entry) { return entry.second.IsDone(); }); });
    const TexturePtr texture = co_await fetch;
    Remember(request.url, texture);
    co_return texture;
}

}  // namespace

Task<> ImageDownloader::Load(ImageRequest request) {
    Ref<DownloadedPicture> target;
    if (request.image) target = DownloadedPicture::Of(request.image->Self());
    if (request.renderer) target = DownloadedPicture::Of(request.renderer->Self());
    // Numbers of a target start at 1, which leaves 0 to mean that there is none. Taken before the
    // first wait, so the order of the calls decides which load is latest.
    const int number = target ? ++target->latestLoad : 0;
    if (target) target->latestUrl = request.url;

    co_await NextFrame();
    TexturePtr texture;
    try {
        texture = co_await FetchOnce(request);
    } catch (const std::exception& error) {
        request.onError ? request.onError(error.what()) : Log::Error("Cannot load {}: {}", request.url, error.what());
        co_return;
    }

    const bool isCacheOnly = number == 0;
    // If a second load starts while the first is under way, `latestLoad` is 2 when the first
    // arrives: its picture is not shown and `onLoaded` stays silent, but `onDownloaded` runs.
    const bool isWanted = target && target->latestLoad == number;
    if (isWanted) target->Show(request, texture);
    if (request.onDownloaded) Guarded(request.onDownloaded);
    // `target` is tested again because `onDownloaded` may have destroyed it.
    if (request.onLoaded && (isCacheOnly || (isWanted && target))) request.onLoaded();
}

void ImageDownloader::Release(Ref<Image> image) {
    if (const auto picture = image->Find<DownloadedPicture>()) picture->Release();
    image->SetSprite({});
    image->SetEnabled(false);
}

std::string ImageDownloader::LatestUrl(Ref<Image> image) {
    const auto picture = image->Find<DownloadedPicture>();
    return picture ? picture->latestUrl : "";
}

}  // namespace Velquor
