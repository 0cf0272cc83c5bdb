#include "engine/device/Device.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/controls/Selectable.h"
#include "ui/conversation/HudTest.h"
#include "ui/conversation/settings/QuickSettingsUI.h"

namespace Velquor {
namespace {

constexpr ScreenSize SIZES[] = {{1280, 800}, {540, 960}, {1920, 1080}, {450, 1000}};

class ResizingTest : public HudTest {
protected:
    /// Every control below `root` that can be used now lies inside the window, and the hand gets to it by its name.
    void ExpectEveryControlReachable(const Object& root) {
        const Rect window = Inset(UiSpace::Screen(), -1);
        int controls = 0;
        for (const auto& [object, area] : ScreenTarget::All()) {
            const Ref<Selectable> control = object->Find<Selectable>();
            if (!control || !control->CanInteract() || !object->IsWithin(root)) continue;
            ++controls;
            const Rect rect = UiSpace::ScreenRect(*object);
            EXPECT_TRUE(window.Contains(rect.min) && window.Contains(rect.Max())) << object->Path() << " is cut off";
            EXPECT_NO_THROW(hand.Reach(ScreenTarget(object->Path()))) << object->Path();
        }
        EXPECT_GT(controls, 2);
    }
};

TEST_F(ResizingTest, AConversationAndItsSettingsComeWholeToEveryShapeOfWindow) {
    Enter();
    for (const ScreenSize size : SIZES) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        Device::SetScreenSize(size);
        RunFrames(2);
        ExpectEveryControlReachable(*Conversation().Self());
    }

    hand.TapKey("Escape");
    RunFor(0.6);
    ASSERT_TRUE(Reads("Quick settings"));
    const Ref<Object> settings = Scenes::FindAll<QuickSettingsUI>().front()->Self();
    for (const ScreenSize size : SIZES) {
        SCOPED_TRACE(fmt::format("settings at {}x{}", size.width, size.height));
        Device::SetScreenSize(size);
        RunFrames(2);
        ExpectEveryControlReachable(*settings);
    }
    hand.Tap("QuickSettingsUI.closeButton");
    RunFor(0.6);
    EXPECT_FALSE(Reads("Quick settings"));
}

}  // namespace
}  // namespace Velquor
