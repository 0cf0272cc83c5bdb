/*
 * Resizes the window through several shapes, first with the conversation on screen and then with
 * its settings open, and checks each time that every control can be reached. The settings are
 * closed by their own button at the end.
 */
#include "engine/device/Device.h"
#include "support/ControlsInWindow.h"
#include "ui/conversation/HudTest.h"
#include "ui/conversation/settings/QuickSettingsUI.h"

namespace Velquor {
namespace {

// Wide and tall alternate, so each step turns the layout over.
constexpr ScreenSize SIZES[] = {{1280, 800}, {540, 960}, {1920, 1080}, {450, 1000}};

class ResizingTest : public HudTest {};

TEST_F(ResizingTest, AConversationAndItsSettingsComeWholeToEveryShapeOfWindow) {
    Enter();
    for (const ScreenSize size : SIZES) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        Device::SetScreenSize(size);
        RunFrames(2);
        ExpectEveryControlReachable(hand, *Conversation().Self());
    }

    hand.TapKey("Escape");
    RunFor(0.6);
    ASSERT_TRUE(Reads("Quick settings"));
    const Ref<Object> settings = Scenes::FindAll<QuickSettingsUI>().front()->Self();
    for (const ScreenSize size : SIZES) {
        SCOPED_TRACE(fmt::format("settings at {}x{}", size.width, size.height));
        Device::SetScreenSize(size);
        // The layout gets two frames to follow the new size before it is checked.
        RunFrames(2);
        ExpectEveryControlReachable(hand, *settings);
    }
    hand.Tap("QuickSettingsUI.closeButton");
    RunFor(0.6);
    EXPECT_FALSE(Reads("Quick settings"));
}

}  // namespace
}  // namespace Velquor
