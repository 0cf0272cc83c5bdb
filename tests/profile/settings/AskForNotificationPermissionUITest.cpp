/*
 * Opens the popup that asks for notification permission and checks its ways out, its counters and
 * its ringing bell. Each test raises the home screen's event to show the popup, then leaves it by
 * a tap and reads the result from the managers and the journal of analytics events.
 */
#include "app/managers/PreferencesManager.h"
#include "cityhome/CityHomeState.h"
#include "services/NotificationManager.h"
#include "support/app/AppTest.h"
#include "support/app/Journal.h"

namespace Velquor {
namespace {

class AskForNotificationPermissionUITest : public AppTest {
protected:
    void SetUp() override {
        StartManagers();
        popup = Show("account/NotificationPopup");
    }

    void Ask() {
        CityHomeState::OnShowAskForNotificationPermission.Raise();
        RunFor(0.5);
    }

    static bool IsOpen() { return ScreenTarget("Allow").IsVisible(); }

    Ref<Object> popup;
};

TEST_F(AskForNotificationPermissionUITest, EachShowingCountsOnceAndEveryWayOutMeansLater) {
    EXPECT_TRUE(Game().NotificationManager->ShouldAskForNotificationPermission());
    for (const char* way : {"Later", "Close", "Background"}) {
        // Asked twice, but the second request finds the popup open, so three rounds give a count
        // of 3 and not 6.
        Ask();
        Ask();
        hand.Tap(way);
        RunFor(0.5);
        EXPECT_FALSE(IsOpen()) << way;
    }
    EXPECT_EQ(Game().PreferencesManager->GetNotificationPermissionAskedCount(), 3);
    EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "Notifications Maybe Later"), 3);
    EXPECT_FALSE(Game().NotificationManager->ShouldAskForNotificationPermission());
    EXPECT_FALSE(Game().NotificationManager->HasNotificationPermission());
}

TEST_F(AskForNotificationPermissionUITest, TheBellRingsAndAllowingAsksTheSystem) {
    Ask();
    const Ref<Object> bell = popup->FindDeep("Swing");
    const auto tilt = [&] { return std::abs(bell->Up().x); };
    // The bell hangs still for 1.4 s, swings within the next half second, comes to rest, and then
    // swings again, so the ringing repeats with pauses.
    EXPECT_FALSE(RunUntil([&] { return tilt() > 0.01f; }, 1.4));
    EXPECT_TRUE(RunUntil([&] { return tilt() > 0.2f; }, 0.5));
    RunFor(1.5);
    EXPECT_NEAR(tilt(), 0, 0.001);
    EXPECT_TRUE(RunUntil([&] { return tilt() > 0.2f; }, 3));

    hand.Tap("Allow");
    RunFor(1);
    EXPECT_TRUE(Game().NotificationManager->HasNotificationPermission());
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace Velquor
