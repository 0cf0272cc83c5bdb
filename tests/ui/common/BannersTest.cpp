/*
 * Checks when error, info and network retry banners appear, give way to the next and vanish. The
 * tests send messages through the managers, as the app does, and look for the words on the screen.
 * Time is cumulative: each Shows call first lets its seconds pass, so the order of the checks is
 * part of the timeline, and inserting one shifts all that follow it.
 */
#include "app/managers/ErrorManager.h"
#include "app/managers/InfoManager.h"
#include "backend/NetworkManager.h"
#include "ui/common/KitTest.h"
#include "ui/common/popups/NetworkRetryUI.h"

namespace Velquor {
namespace {

class BannersTest : public KitTest {
protected:
    BannersTest() { StartManagers(); }

    void ShowBanners() {
        Instantiate("ui/Banners");
        RunFor(0.5);
    }
    /// Whether the text is up a moment from now.
    bool Shows(std::string text, double afterSeconds = 0.3) {
        // Advances the clock before looking, so even a check that expects nothing uses up its
        // time. Sees looks without waiting.
        RunFor(afterSeconds);
        return Sees(std::move(text));
    }
};

TEST_F(BannersTest, ErrorsTakeTurnsFromJustBeforeTheSceneAndADismissalKeepsTheQueue) {
    ErrorManager& errors = *Game().ErrorManager;
    errors.ThrowNewError({}, "Stale");
    // Three seconds make this error too old for the banner, which is shown later; the errors
    // thrown after the wait are still fresh enough.
    RunFor(3);
    errors.ThrowNewError(42, "First");
    errors.ThrowNewError(-1, "Second");
    errors.ThrowNewError(0, "Third");
    ShowBanners();
    // First has been up for 0.5 + 4.4 = 4.9 s here and has given way 0.3 s later, so a turn lasts
    // about five seconds. The code 42 is appended to the text, while -1 adds nothing.
    EXPECT_TRUE(Shows("First(42)", 4.4));
    EXPECT_TRUE(Shows("Second"));
    EXPECT_FALSE(Sees("Second(-1)"));

    // Dismissing ends the turn of Second early. Third must still follow, and an error thrown now
    // queues up behind it.
    hand.Tap("ErrorBanner/Dismiss");
    EXPECT_FALSE(Shows("Second"));
    errors.ThrowNewError({}, "Fourth");
    EXPECT_TRUE(Shows("Third"));
    EXPECT_TRUE(Shows("Fourth", 5));
    EXPECT_FALSE(Shows("Fourth", 5));
}

TEST_F(BannersTest, ANoticeWithoutDurationStaysUntilAnotherWaitsAndHidingDropsTheQueue) {
    ShowBanners();
    InfoManager& infos = *Game().InfoManager;
    // A duration of zero means no time limit: the notice is still up after 20 s and yields once
    // another one is waiting.
    infos.ShowNewInfo("Lasting", 0);
    EXPECT_TRUE(Shows("Lasting", 20));
    infos.ShowNewInfo("Brief", 1);
    infos.ShowNewInfo("Next", 9);
    infos.ShowNewInfo("Dropped");
    EXPECT_TRUE(Shows("Brief"));
    EXPECT_TRUE(Shows("Next", 1));

    InfoManager::HideInfo();
    EXPECT_FALSE(Shows("Next"));
    infos.ShowNewInfo("Fresh");
    EXPECT_TRUE(Shows("Fresh"));
}

TEST_F(BannersTest, TheRetryNoticeCountsOnlyCallsThatTheLearnerWaitsFor) {
    ShowBanners();
    NetworkManager& network = *Game().NetworkManager;
    network.OnRetryNetworkCall("silent", RetryReason::Unknown, NetworkCallType::Silent);
    network.OnRetryNetworkCall("renewing", RetryReason::AccessTokenExpired, NetworkCallType::Regular);
    EXPECT_FALSE(Shows("Connection"));

    for (const char* id : {"a", "b"}) network.OnRetryNetworkCall(id, RetryReason::Unknown, NetworkCallType::Regular);
    // Two regular calls are being retried, so completing one must leave the notice up until the
    // other is done too.
    network.OnCompleteNetworkCall("a");
    EXPECT_TRUE(Shows("Connection"));
    network.OnCompleteNetworkCall("b");
    EXPECT_FALSE(Shows("Connection"));
}

TEST_F(BannersTest, TheRetryNoticeNeedsNoCanvasOfItsOwn) {
    // The notice is built with a CanvasGroup but no Canvas, so showing it has to work without one.
    const Ref<Object> notice = ShowXml(R"(<Object name="Notice">
          <CanvasGroup alpha="0"/>
          <FadeUI alphaGroup="."/>
          <NetworkRetryUI dismissButton="#Close" dismissSwipeDetection="#Close"/>
          <Object name="Close" template="ui/CloseButton"><SwipeDetection/></Object>
        </Object>)");
    RunFor(0.5);
    Game().NetworkManager->OnRetryNetworkCall("a", RetryReason::Unknown, NetworkCallType::Regular);
    EXPECT_TRUE(notice->Find<NetworkRetryUI>()->IsShown());
}

}  // namespace
}  // namespace Velquor
