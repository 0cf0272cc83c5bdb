/*
 * Runs the app's managers against a loopback backend and checks how they behave at the edges:
 * duplicates, odd stored values, bad scene names, failed loads and a missing login. The fixture
 * gives the backend's address to the options before it starts the managers, and the tests then
 * reach them through Game(). Most tests move simulated time on by a chosen amount and look at the
 * state just before and just after a limit. An error that a test provokes is announced with
 * ExpectError beforehand.
 */
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/InfoManager.h"
#include "app/managers/LevelManager.h"
#include "app/managers/PingOnlineManager.h"
#include "app/managers/PreferencesManager.h"
#include "app/util/MainThreadDispatcher.h"
#include "support/LoopbackServer.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

using testing::ElementsAre;

class ManagersTest : public AppTest {
protected:
    ManagersTest() {
        options.server = backend.Url();
        StartManagers();
    }

    LoopbackServer backend;
};

TEST_F(ManagersTest, ASecondGameManagerRemovesItselfAndLosingTheFocusStopsGameTime) {
    const Ref<GameManager> first = GameManager::Instance;
    EXPECT_FALSE(Instantiate("app/GameManager"));
    EXPECT_EQ(GameManager::Instance, first);

    // Half speed is set first to show that the focus does not bring it back: the scale goes from
    // 0.5 to 0 and then to 1.
    Clock::SetTimeScale(0.5f);
    FrameLoop::SetFocused(false);
    EXPECT_EQ(Clock::TimeScale(), 0);
    FrameLoop::SetFocused(true);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(ManagersTest, PreferencesReadForeignValuesInTheirOwnWays) {
    const PreferencesManager& stored = *Game().PreferencesManager;
    EXPECT_EQ(stored.GetDominantHand(), std::nullopt);
    EXPECT_EQ(stored.GetSearchQuery(), std::nullopt);
    for (const char* key : {"selectedCityId", "familiarityTierFilter", "settingStreamNewVoices", "settingMusic"}) {
        // The same -5 meets four readers: it is no city, it is cast to a tier unchanged, it turns
        // the new voices off and it leaves the music on.
        Preferences::SetInt(key, -5);
    }
    Preferences::SetString("dominantHand", "Right");
    EXPECT_EQ(stored.GetSelectedCityId(), std::nullopt);
    EXPECT_EQ(stored.GetFamiliarityTier(), static_cast<FamiliarityTier>(-5));
    EXPECT_FALSE(stored.GetStreamNewVoices());
    EXPECT_TRUE(stored.GetAudioMusicEnabled());
    EXPECT_EQ(stored.GetDominantHand(), VrManager::Hand::Left);
}

TEST_F(ManagersTest, ANoticeIsSuppressedWithinItsWindowAndReplayedForTwoSeconds) {
    const auto show = [] { Game().InfoManager->ShowNewInfo("Again", 5, true, 3); };
    show();
    // The second call comes 1.5 seconds into the window of 3 and adds nothing. At 3.1 seconds the
    // recent list is empty, though an entry from 1.5 would be only 1.6 seconds old. The third call
    // is then accepted, so the suppressed one did not extend the window.
    RunFor(1.5);
    show();
    EXPECT_EQ(InfoManager::GetRecentInfos().size(), 1u);
    RunFor(1.6);
    EXPECT_TRUE(InfoManager::GetRecentInfos().empty());
    show();
    EXPECT_EQ(InfoManager::infos.size(), 2u);
}

TEST_F(ManagersTest, APostedActionThatThrowsOrRepostsDoesNotHoldUpTheOthers) {
    ExpectError("posted");
    std::vector<int> order;
    // Joining the thread before any frame runs puts both outer actions in the queue first. The
    // frame then runs the throwing action and still reaches the one that adds 1, while the action
    // posted from inside waits for the next frame.
    std::thread([&] {
        MainThreadDispatcher::executeInUpdate([&] {
            MainThreadDispatcher::executeInUpdate([&] { order.push_back(2); });
            throw std::runtime_error("posted");
        });
        MainThreadDispatcher::executeInUpdate([&] { order.push_back(1); });
    }).join();
    RunFrames(1);
    EXPECT_THAT(order, ElementsAre(1));
    RunFrames(1);
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST_F(ManagersTest, OnlyTheAppsOwnScenesLoad) {
    ExpectError("Unknown scene");
    // The file exists, so Foreign is refused for its name and not because nothing is there to
    // load.
    WriteAsset("scenes/Foreign.xml", "<Scene/>");
    for (const char* name : {"Foreign", "../scenes/Loader", ""}) {
        EXPECT_FALSE(Await(Game().LevelManager->LoadScene(name)).Success);
    }
    ExpectError("scenes/Level_Park.xml:1");
    // This name is accepted, so the load gets as far as parsing, and the unclosed tag is reported
    // with file and line.
    WriteAsset("scenes/Level_Park.xml", "<Scene>");
    EXPECT_FALSE(Await(Game().LevelManager->LoadScene("Level_Park")).Success);
}

TEST_F(ManagersTest, LoadsAreJoinedAndTrackedUntilTheyEndHoweverTheyEnd) {
    ExpectError("Failed to load scene [Missing]");
    AssetLoadingManager& assets = *Game().AssetLoadingManager;
    std::vector<int> percents;
    Listen(AssetLoadingManager::OnDownloadProgressChanged, [&](auto event) { percents.push_back(event.Progress); });

    // The mean of 10 and 31 is 20.5, which listeners receive as 20.
    assets.TrackUrlDownloadProgress("a", 10);
    assets.TrackUrlDownloadProgress("b", 31);
    // Both loads start before either is awaited and end with the same asset. A later load has its
    // result at once, without an Await.
    const auto first = assets.Load<Ref<Object>>(AssetReference("ui/FadePanel"));
    const auto second = assets.Load<Ref<Object>>(AssetReference("ui/FadePanel"));
    EXPECT_FALSE(Await(assets.LoadScene(AssetReference("Missing"))).Success);
    EXPECT_EQ(Await(first).Asset, Await(second).Asset);
    EXPECT_TRUE(assets.Load<Ref<Object>>(AssetReference("ui/FadePanel")).Result().Success);

    // The failed scene must not hold this task up; only the two tracked downloads do, until both
    // are reported finished.
    const Task<> allLoaded = assets.WaitForAllAssetsLoaded();
    RunFor(0.5);
    EXPECT_FALSE(allLoaded.IsDone());
    EXPECT_EQ(percents.back(), 20);
    assets.TrackFinishUrlDownload("a");
    assets.TrackFinishUrlDownload("b");
    Await(allLoaded, 0.1f);
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(ManagersTest, ThePingSkipsItsTurnWhileNobodyIsLoggedIn) {
    backend.On("/gameMenu/pingOnline", {.body = "{}"});
    Game().PingOnlineManager->StartPinging();
    // A turn passes without a token in these 7 seconds. Logging in does not trigger a ping by
    // itself: nothing has been sent at 125 seconds, and the single request comes before 127.
    RunFor(7);
    Game().PreferencesManager->SetAuthAccessToken("token");
    RunFor(118);
    EXPECT_EQ(backend.Requests().size(), 0u);
    RunFor(2);
    EXPECT_EQ(backend.Requests().size(), 1u);
}

}  // namespace
}  // namespace Velquor
