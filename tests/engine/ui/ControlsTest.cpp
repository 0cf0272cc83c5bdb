/*
 * Works the controls of one shared scene with a simulated hand and checks their values, events and
 * places on the screen. Each test starts from a freshly loaded scene on a screen where a canvas
 * unit is a pixel, so drags can be given in units. Taps, drags and wheel turns go through the
 * hand, while setters are called directly to reach a state or to compare their effect with that of
 * input.
 */
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/UiParticles.h"

namespace Velquor {
namespace {

class ControlsTest : public CanvasTest {
protected:
    ControlsTest() {
        Scenes::LoadNow("Controls");
        RunFrames();
    }

    void CountClicks(std::string_view name) {
        // All buttons counted this way share one counter, so a test can tell how many clicks got
        // through but not whose they were.
        Listen(Get<Button>(name)->OnClick, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(ControlsTest, ButtonsIgnoreClicksWhileNotInteractable) {
    CountClicks("Continue");
    CountClicks("Disabled");
    hand.Tap("Continue");
    hand.Tap("Disabled");
    Named("Buttons")->Add<CanvasGroup>()->SetInteractable(false);
    hand.Tap("Continue");
    // Only the first tap counts: the second button is disabled by itself, and the last tap is
    // blocked by the group on the parent.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupReportsOffBeforeOnAndKeepsOneOn) {
    std::string heard;
    std::set<int64_t> frames;
    for (const char* name : {"TabA", "TabB"}) {
        Listen(Get<Toggle>(name)->OnValueChanged, [&, name](bool on) {
            heard += fmt::format("{}={} ", name, on);
            frames.insert(Clock::Frame());
        });
    }
    hand.Tap("TabB");
    // A tap on the toggle that is already on must neither turn it off nor report again.
    hand.Tap("TabB");
    EXPECT_EQ(std::exchange(heard, ""), "TabA=false TabB=true ");
    // Both reports fall in one frame, so no frame passes with the group half changed.
    EXPECT_EQ(frames.size(), 1u);

    // Keeps quiet but still obeys the group: TabB goes off, and neither change is added to the
    // text.
    Get<Toggle>("TabA")->SetOnWithoutNotify(true);
    EXPECT_FALSE(Named("TabB/Mark")->IsActive());
    Get<ToggleGroup>("Choices")->SetAllowsNone(true);
    // With none allowed, this tap turns the only active toggle off. The report for TabB comes from
    // the separate call after it.
    hand.Tap("TabA");
    Get<Toggle>("TabB")->SetOn(true);
    EXPECT_EQ(heard, "TabA=false TabB=true ");
}

TEST_F(ControlsTest, TheSliderFollowsThePointerInReadingDirection) {
    const Ref<Slider> slider = Get<Slider>("Slider");
    float reported = -1;
    Listen(slider->OnValueChanged, [&](float value) { reported = value; });
    slider->SetValue(7);
    // The value 7 is held to the top of the range, and listeners hear the clamped 1.
    EXPECT_EQ(reported, 1);

    const float quarter = Named("Track")->Width() / 4;
    // From the middle, a quarter of the track to the right gives 0.5 + 0.25. The vertical part of
    // the drag must not count.
    hand.Drag("Slider", {quarter, 200});
    EXPECT_NEAR(reported, 0.75f, 0.01f);
    EXPECT_NEAR(Named("Handle")->Position().x, Input::MousePosition().x, 1);

    Layout::SetRightToLeft(true);
    hand.Drag("Slider", {quarter, 0});
    // The same way to the right now lowers the value, 0.5 - 0.25.
    EXPECT_NEAR(reported, 0.25f, 0.01f);
}

TEST_F(ControlsTest, TheDropdownOpensAboveLaterSiblings) {
    const Ref<Dropdown> dropdown = Get<Dropdown>("Dropdown");
    hand.Tap("Dropdown");
    hand.Tap("Options/Fast");
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_FALSE(dropdown->IsOpen());

    hand.Tap("Dropdown");
    // A tap outside the open options closes them.
    hand.Tap("Continue");
    EXPECT_FALSE(dropdown->IsOpen());
}

TEST_F(ControlsTest, ADragGoesToTheViewOfItsDirectionAndIsNoClick) {
    const Ref<ScrollView> list = Get<ScrollView>("List");
    const Ref<ScrollView> chips = Get<ScrollView>("Chips");
    CountClicks("Chip2");
    hand.Drag("Chip2", {-60, 5});
    EXPECT_GT(chips->NormalizedX(), 0.2f);
    EXPECT_FLOAT_EQ(list->NormalizedY(), 1);

    // Lets the strip finish coasting, so that a later change of its position could only come from
    // the second drag.
    RunFor(3);
    const float rested = chips->NormalizedX();
    hand.Drag("Chip2", {-5, 40});
    EXPECT_LT(list->NormalizedY(), 0.95f);
    EXPECT_FLOAT_EQ(chips->NormalizedX(), rested);
    // Both drags began and ended as presses on a button, yet neither may count as a click.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, TheWheelMovesAStripInAListAndPastItsEndTheList) {
    const Ref<ScrollView> list = Get<ScrollView>("List");
    const Ref<ScrollView> chips = Get<ScrollView>("Chips");
    hand.Wheel("Chips", {1, 0});
    const float sideways = chips->NormalizedX();
    EXPECT_GT(sideways, 0.1f);
    hand.Wheel("Chips", {-1, 0});
    EXPECT_NEAR(chips->NormalizedX(), 0, 1e-3f);

    hand.Wheel("Chips", -1);
    // A plain vertical notch moves the strip as far as a sideways one.
    EXPECT_NEAR(chips->NormalizedX(), sideways, 1e-3f);
    for (int notch = 0; notch < 10 && chips->NormalizedX() < 0.999f; ++notch) hand.Wheel("Chips", -1);
    // While the strip can still move it takes every notch, so the list is untouched until the next
    // one.
    EXPECT_FLOAT_EQ(list->NormalizedY(), 1);
    hand.Wheel("Chips", -1);
    EXPECT_LT(list->NormalizedY(), 1);
    EXPECT_NEAR(chips->NormalizedX(), 1, 1e-3f);
    list->SetNormalizedY(1);
    hand.Wheel("Chips", 1);
    // Turning back moves the strip first again, although the list lies under the pointer too.
    EXPECT_LT(chips->NormalizedX(), 1);
    EXPECT_FLOAT_EQ(list->NormalizedY(), 1);

    // A right-to-left strip starts at its right and reads on leftwards, wherever the wheel leaves it.
    Layout::SetRightToLeft(true);
    chips->SetNormalizedX(1);
    hand.Wheel("Chips", -1);
    EXPECT_NEAR(chips->NormalizedX(), 1 - sideways, 1e-3f);
}

TEST_F(ControlsTest, AListCoastsStretchesAndClamps) {
    const Ref<ScrollView> list = Get<ScrollView>("List");
    const Ref<Object> content = list->Content();
    hand.Drag("Row1", {0, 50});
    const float released = content->AnchoredY();
    RunFor(4);
    // After the release the content must coast at least 20 units further, and then come to a full
    // stop.
    EXPECT_GT(content->AnchoredY(), released + 20);
    EXPECT_EQ(list->Velocity(), Vec2(0));

    list->SetNormalizedY(1);
    EXPECT_NEAR(content->AnchoredY(), 0, 0.01f);
    hand.Hover("Row1");
    hand.Press();
    hand.GlideTo(Input::MousePosition() - Vec2(0, 100));
    // Pulled 100 units past the top, the content follows only part of the way, and it springs back
    // once released.
    EXPECT_THAT(content->AnchoredY(), testing::AllOf(testing::Lt(-20), testing::Gt(-60)));
    hand.Release();
    RunFor(1);
    EXPECT_NEAR(content->AnchoredY(), 0, 0.1f);

    list->SetMovement(ScrollMovement::Clamped);
    // Far faster than the list is long, so without the clamp the content would shoot past its end.
    list->SetVelocity({0, 1e5f});
    RunFrames();
    EXPECT_NEAR(list->NormalizedY(), 0, 1e-3f);
    hand.Wheel("List", 1);
    EXPECT_GT(list->NormalizedY(), 0.2f);
}

TEST_F(ControlsTest, TheScrollbarMovesTheListTheWayItIsDragged) {
    const Ref<ScrollView> list = Get<ScrollView>("List");
    const Rect track = UiSpace::ScreenRect(*Named("List/Scrollbar"));
    // Grabs the bar two pixels inside the top of its track and pulls down by the full height,
    // which must reach the end of the list.
    hand.DragFrom({track.Center().x, track.Max().y - 2}, {0, -track.size.y});
    RunFor(1);
    EXPECT_NEAR(list->NormalizedY(), 0, 0.01f);

    hand.DragFrom({track.Center().x, track.min.y + 2}, {0, track.size.y / 2});
    EXPECT_NEAR(list->NormalizedY(), 0.5f, 0.1f);
}

TEST_F(ControlsTest, ScrollingToTheEndSeesRowsThatWereJustAdded) {
    const Ref<ScrollView> list = Get<ScrollView>("List");
    const Ref<Object> row = Instantiate(Named("Row4"), list->Content());
    // No frame has run since the row was added, so the list must measure its content anew before
    // it scrolls; otherwise the row would stay below the edge.
    list->SetNormalizedY(0);
    EXPECT_NEAR(UiSpace::VisibleScreenRect(*row).value().size.y, row->Height(), 0.01f);
    // The strip has left the view entirely, which gives no rectangle at all.
    EXPECT_FALSE(UiSpace::VisibleScreenRect(*Named("Chips")));
}

TEST_F(ControlsTest, EveryParticleArrives) {
    Show(R"(<Object name="Coins"><UiParticles attractor="#Total" stagger="0.5"/></Object><Object name="Total"/>)");
    const Ref<UiParticles> coins = Get<UiParticles>("Coins");
    int arrivals = 0;
    Listen(coins->OnParticleFinished, [&] { ++arrivals; });
    coins->AddBurst(2500);
    coins->Play();
    // Comes before a single frame has run. The burst must still play out, and each of its
    // particles must report its arrival once.
    coins->Stop();
    ASSERT_TRUE(RunUntil([&] { return !coins->IsPlaying(); }, 3));
    EXPECT_EQ(arrivals, 2500);
}

}  // namespace
}  // namespace Velquor
