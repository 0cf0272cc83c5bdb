/*
 * Loads pictures over HTTP into images and records the callbacks as a list of steps, so their
 * order and number can be compared at once. Load starts a request and returns immediately; Finish
 * lets time pass and then waits until no asset is being tracked. The tests cover the cache, an
 * unreadable picture and an image destroyed while it is loading.
 */
#include "app/managers/AssetLoaderHelper.h"

#include "app/managers/AssetLoadingManager.h"
#include "engine/ui/graphics/Image.h"
#include "support/LoopbackServer.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

using testing::ElementsAre;

class AssetLoaderHelperTest : public AppTest {
protected:
    AssetLoaderHelperTest() {
        StartManagers();
        loopback.On("/picture", {.body = Bitmap(4, 4).EncodePng(), .contentType = "image/png"});
        loopback.On("/corrupt", {.body = "no picture"});
    }

    /// Starts a load into a new image, which owns it.
    Ref<Image> Load(std::string_view path) {
        const Ref<Image> image = Object::Create("Picture")->Add<Image>();
        // Makes a callback that ignores its argument and only adds its step to the list.
        const auto note = [this](const char* step) { return [=, this](const auto&) { steps.emplace_back(step); }; };
        AssetLoaderHelper::LoadImageFromUrl(
            *image,
            {.url = loopback.Url(path),
             .targetImage = image,
             .onLoadingStarted = [this](const auto& start) { steps.emplace_back(start.isCached ? "cached" : "new"); },
             .onDownloaded = note("downloaded"),
             .onLoaded = note("loaded"),
             .onError = note("error")});
        return image;
    }

    void Finish() {
        RunFor(0.5);
        // The wait is limited, so a load that never ends its tracking fails the test here.
        Await(Game().AssetLoadingManager->WaitForAllAssetsLoaded(), 1);
    }

    LoopbackServer loopback;
    std::vector<std::string> steps;
};

TEST_F(AssetLoaderHelperTest, TheSecondLoadComesFromTheCache) {
    Load("/picture");
    Finish();
    const Ref<Image> image = Load("/picture");
    Finish();
    EXPECT_TRUE(image->GetSprite());
    EXPECT_THAT(steps, ElementsAre("new", "downloaded", "loaded", "cached", "downloaded", "loaded"));
    // Both loads report a download, but only the first one reached the server.
    EXPECT_EQ(loopback.Requests().size(), 1);
}

TEST_F(AssetLoaderHelperTest, NeitherAFailureNorALostTargetBlocksTheLoadingScreen) {
    ExpectError("AssetLoaderHelper: Error loading image from");
    Load("/corrupt");
    // The image is destroyed before its picture can arrive, so after its start this load adds no
    // step, not even an error.
    Load("/picture")->Self()->DestroyNow();
    for (const char* path : {"/corrupt", "/picture"}) {
        // Both addresses are marked as 10 percent done. Finish can only succeed if the failed load
        // and the abandoned one both clear their entries.
        Game().AssetLoadingManager->TrackUrlDownloadProgress(loopback.Url(path), 10);
    }
    Finish();
    EXPECT_THAT(steps, ElementsAre("new", "new", "error"));
}

}  // namespace
}  // namespace Velquor
