/*
 * Checks swipes, held clicks and context menus by moving a simulated pointer over small objects.
 * The swipe tests vary one property at a time around the accepted minimum: start, length, duration
 * and visibility. The menu tests open a dialog from its own button and check both where it lands
 * and how taps on the button and on its items affect it. Several tests repeat the rules in a wide
 * window, where lengths and edges follow the phone's column and not the full width.
 */
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "ui/common/KitTest.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/gestures/ClickAnywhereDetector.h"
#include "ui/common/gestures/SwipeDetection.h"
#include "ui/common/popups/ContextDialogUI.h"

namespace Velquor {
namespace {

class GesturesTest : public KitTest {
protected:
    /// A button at an anchor, whose click opens its menu.
    Ref<ContextDialogUI> ShowMenu(std::string_view anchor) {
        // The menu is a child of the button that opens it, so the tests reach the button from the
        // dialog through FindInParents.
        const Ref<Object> button = ShowXml(fmt::format(R"(<Object name="More" template="ui/IconButton" anchor="{}">
            <GlobalClickDetector/>
            <Object template="ui/ContextDialog"><Object name="Item" template="ui/MenuItem"/></Object></Object>)",
                                                       anchor));
        const Ref<ContextDialogUI> dialog = button->FindInChildren<ContextDialogUI>();
        // The dialog is captured by value because the listener outlives this function. ShowDialog
        // runs at every click of the button, including the one that is meant to close the menu.
        Listen(button->Find<ButtonUI>()->OnButtonClicked, [dialog] { dialog->ShowDialog(); });
        return dialog;
    }
};

TEST_F(GesturesTest, ASwipeIsQuickLongAndStartsOnSomethingVisible) {
    const Ref<Object> area = ShowXml(R"(<Object name="Sample" size="200 200"><Canvas/><SwipeDetection/></Object>)");
    std::vector<SwipeDetection::SwipeData> swipes;
    Listen(area->Find<SwipeDetection>()->OnSwipe, [&](const auto& swipe) { swipes.push_back(swipe); });
    const Vec2 middle = UiSpace::Screen().Center();
    // The minimum is 15 percent of the screen's width in this tall window.
    const float shortest = 0.15f * UiSpace::Screen().size.x;

    // Four swipes that must not count: one starting 300 to the left of the middle and so outside
    // the area, one a single pixel too short, one held for half a second before it moves, and one
    // over a canvas that is switched off.
    Swipe(middle - Vec2(300, 0), {300, 0});
    Swipe(middle, {shortest - 1, 0});
    Swipe(middle, {300, 0}, 0.5);
    area->Find<Canvas>()->SetEnabled(false);
    Swipe(middle, {300, 0});
    EXPECT_TRUE(swipes.empty());

    area->Find<Canvas>()->SetEnabled(true);
    Swipe(middle, {2 * shortest, 0});
    Swipe(middle, {-200, 200});
    ASSERT_EQ(swipes.size(), 2);
    EXPECT_TRUE(swipes[0].IsRight() && swipes[0].IsHorizontal() && !swipes[0].IsVertical());
    // The ratio is measured in minimum lengths, so a swipe of twice the shortest distance gives 2.
    EXPECT_NEAR(swipes[0].GetSwipeDistanceRatio(), 2, 0.01);
    // An exact diagonal counts as horizontal and vertical at once, so the two are not
    // alternatives.
    EXPECT_TRUE(swipes[1].IsLeft() && swipes[1].IsUp() && swipes[1].IsHorizontal() && swipes[1].IsVertical());
}

TEST_F(GesturesTest, InAWideWindowASwipeIsAsLongAsOnAPhoneOfItsHeight) {
    Device::SetScreenSize({1920, 1080});
    const Ref<Object> area = ShowXml(R"(<Object name="Sample" size="200 200"><Canvas/><SwipeDetection/></Object>)");
    int swipes = 0;
    Listen(area->Find<SwipeDetection>()->OnSwipe, [&](const auto&) { ++swipes; });
    // The width is taken from a 9:16 phone as tall as the window: 1080 * 9 / 16 = 607.5, and 15
    // percent of that is 91.125. A minimum based on the full 1920 would be 288 and would reject
    // the second swipe.
    const float shortest = 0.15f * 1080 * 9 / 16;
    Swipe(UiSpace::Screen().Center(), {shortest - 1, 0});
    EXPECT_EQ(swipes, 0);
    Swipe(UiSpace::Screen().Center(), {shortest + 1, 0});
    EXPECT_EQ(swipes, 1);
}

TEST_F(GesturesTest, AnyButtonReportsHowLongItWasHeld) {
    const auto detector =
        ShowXml(R"(<Object name="Sample"><ClickAnywhereDetector/></Object>)")->Find<ClickAnywhereDetector>();
    float duration = 0;
    Listen(detector->OnClickAnywhere, [&](const auto& click) { duration = click.Duration; });
    Input::Inject::Button(MouseButton::Secondary, true);
    RunFor(0.3);
    Input::Inject::Button(MouseButton::Secondary, false);
    // The injected release needs a frame to be processed before the detector can report it.
    RunFrames(1);
    EXPECT_NEAR(duration, 0.3, 0.02);
}

TEST_F(GesturesTest, AMenuStaysOnTheScreenAndOffItsButtonInEveryCorner) {
    // In a wide window, the screen is the phone's column in its middle.
    for (const ScreenSize screen : {Device::GetScreenSize(), ScreenSize{1920, 1080}}) {
        Device::SetScreenSize(screen);
        for (const char* corner : {"top-left", "top-right", "bottom-left", "bottom-right"}) {
            const Ref<ContextDialogUI> dialog = ShowMenu(corner);
            dialog->ShowDialog();
            RunFor(0.3);
            const Rect menu = UiSpace::ScreenRect(*dialog->Self()->FindChild("Area"));
            const Rect column = dialog->FindInParents<Canvas>()->Area();
            // The smaller of the two side gaps is the one that counts, so the same check serves
            // left and right corners: the menu keeps 16 from the nearer edge of the column.
            EXPECT_NEAR(std::min(menu.min.x - column.min.x, column.Max().x - menu.Max().x), 16, 0.1) << corner;
            EXPECT_TRUE(menu.min.y > 0 && menu.Max().y < UiSpace::Screen().size.y) << corner;
            EXPECT_FALSE(menu.Overlaps(UiSpace::ScreenRect(*dialog->FindInParents<ButtonUI>()->Self()))) << corner;
        }
    }
}

TEST_F(GesturesTest, AMenusOwnButtonClosesItWithoutReopeningIt) {
    const Ref<ContextDialogUI> dialog = ShowMenu("center");
    hand.Tap("More");
    RunFor(0.3);
    hand.Tap("Item");
    // Tapping an item on its own does not close the menu.
    EXPECT_TRUE(dialog->IsDialogOpened());
    // This tap both closes the menu and raises the click whose listener calls ShowDialog. Were
    // that call to win, the canvas would be enabled again by the check below.
    hand.Tap("More");
    RunFor(0.3);
    EXPECT_FALSE(dialog->Find<Canvas>()->IsEnabled());
    hand.Tap("More");
    // The suppression must not last: the next tap opens the menu as usual.
    EXPECT_TRUE(dialog->IsDialogOpened());
}

}  // namespace
}  // namespace Velquor
