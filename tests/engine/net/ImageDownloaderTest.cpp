/*
 * Runs ImageDownloader against a loopback server, with the data directory in a temporary folder.
 * Serve puts a picture of a chosen width under a path, Load records the callbacks in calls, and
 * ShownWidth then tells which picture reached the target. Serving a path again replaces its
 * picture, so an old width shows that the cache answered.
 */
#include "engine/net/ImageDownloader.h"

#include "engine/core/Files.h"
#include "engine/device/AppOptions.h"
#include "engine/net/ImageCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace Velquor {
namespace {

using testing::ElementsAre;

class ImageDownloaderTest : public EngineTest {
protected:
    // The body runs after the members are built, so the folder exists when the options take its
    // path.
    ImageDownloaderTest() { AppOptions{.dataDir = folder.Path()}.Apply(); }

    /// Pictures are told apart by their width.
    std::string Serve(const std::string& path, int width) {
        server.On(path, {.body = Bitmap(width, 4).EncodePng(), .contentType = "image/png"});
        return server.Url(path);
    }

    // Overwrites these three callbacks of the request but leaves its onProgress alone. The names
    // pile up over several loads, so a test clears calls before it checks a single one.
    Task<> Load(ImageRequest request) {
        request.onDownloaded = [this] { calls.emplace_back("downloaded"); };
        request.onLoaded = [this] { calls.emplace_back("loaded"); };
        request.onError = [this](const std::string&) { calls.emplace_back("error"); };
        return ImageDownloader::Load(std::move(request));
    }

    float ShownWidth() const { return image->GetSprite() ? image->GetSprite().Size().x : 0; }

    TemporaryFolder folder;
    LoopbackServer server;
    Ref<Image> image = Object::Create("Picture")->Add<Image>();
    std::vector<std::string> calls;
};

TEST_F(ImageDownloaderTest, DownloadsOnceAndThenServesFromTheCacheUntilItIsDropped) {
    const std::string url = Serve("/a", 10);
    int progress = 0;
    // Both loads want the same address at once; the request count checked further down shows that
    // they share one download.
    Await(WhenAll(Load({.url = url, .onProgress = [&](int percent) { progress = percent; }}), Load({.url = url})));
    EXPECT_EQ(progress, 100);
    EXPECT_NEAR((DateTime::UtcNow() - ImageCache::CreationTime(url).value()).TotalSeconds(), 0, 1);

    Serve("/a", 20);
    calls.clear();
    Await(Load({.url = url, .image = image, .fadeSeconds = 0.2f}));
    EXPECT_THAT(calls, ElementsAre("downloaded", "loaded"));
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(ShownWidth(), 10);
    // The load ends without waiting for its fade, so the picture is still mostly transparent here.
    EXPECT_LT(image->Alpha(), 0.5f);

    Await(Load({.url = url, .image = image, .fadeSeconds = 0.2f, .useCache = false}));
    EXPECT_EQ(ShownWidth(), 20);
    RunFor(0.3);
    EXPECT_EQ(image->Alpha(), 1);

    Serve("/a", 30);
    ImageCache::Remove(url);
    const Ref<Renderer> renderer = Object::Create("Poster")->Add<MeshRenderer>();
    Await(Load({.url = url, .renderer = renderer}));
    EXPECT_EQ(renderer->ViewOfSlot(0).GetTexture("_MainTex")->Width(), 30);
}

TEST_F(ImageDownloaderTest, ReadsWhatAnEarlierRunCachedAndReplacesItWhenCorrupt) {
    const std::string kept = LoopbackServer::DeadUrl();
    Files::WriteAtomically(ImageCache::FileOf(kept), Bitmap(7, 4).EncodePng());
    Await(Load({.url = kept, .image = image}));
    EXPECT_EQ(ShownWidth(), 7);

    // The cached rubbish must give way to a fresh download, and a picture 8000 wide is brought
    // down to 2048.
    const std::string url = Serve("/wide", 8000);
    Files::WriteAtomically(ImageCache::FileOf(url), "rubbish");
    Await(Load({.url = url, .image = image}));
    EXPECT_EQ(ShownWidth(), 2048);
}

TEST_F(ImageDownloaderTest, AFailureIsReportedOnceAndCachesNothing) {
    server.On("/corrupt", {.body = Bitmap(9, 9).EncodePng().substr(0, 30)});
    Files::WriteAtomically(folder / "local.png", Bitmap(9, 9).EncodePng());
    // The corrupt picture does arrive, yet "downloaded" is not reported for it. The local file
    // holds a whole picture, so its error comes from the address and not from the bytes.
    for (const std::string& url : {server.Url("/missing"), server.Url("/corrupt"), LoopbackServer::DeadUrl(),
                                   "file://" + (folder / "local.png").string(), std::string()}) {
        calls.clear();
        Await(Load({.url = url, .image = image}));
        EXPECT_THAT(calls, ElementsAre("error")) << url;
        EXPECT_FALSE(ImageCache::IsCached(url) || image->GetSprite()) << url;
    }
    // An address that failed before is asked for again, so a failure is not remembered.
    Await(Load({.url = Serve("/missing", 5), .image = image}));
    EXPECT_EQ(ShownWidth(), 5);
}

TEST_F(ImageDownloaderTest, TheLatestLoadWinsAndALostTargetStillEndsItsLoad) {
    const std::string quick = Serve("/quick", 10);
    Await(Load({.url = quick}));
    // The quick picture is already cached while the slow one has to be fetched; shown on arrival,
    // the slow one would leave a width of 20.
    Await(WhenAll(Load({.url = Serve("/slow", 20), .image = image}), Load({.url = quick, .image = image})));
    EXPECT_EQ(ShownWidth(), 10);

    calls.clear();
    const Task<> load = Load({.url = Serve("/late", 30), .image = image});
    // With its target gone the load must still finish, or Await would hang, and it reports neither
    // "loaded" nor "error".
    image->Self()->DestroyNow();
    Await(load);
    EXPECT_THAT(calls, ElementsAre("downloaded"));
}

}  // namespace
}  // namespace Velquor
