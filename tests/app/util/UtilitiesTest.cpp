/*
 * Tests the small helpers that the app's screens share: debouncing, polling, copying sprites,
 * fitting panels to the screen and two UI components. The debouncing tests go through Call, which
 * hands Work to one dispatcher with an interval of 800 milliseconds; Work notes its number in a
 * list when it starts. Simulated time is then stopped shortly before and shortly after the moment
 * when work is due. The layout tests write a template, show it and compare sizes after a frame.
 */
#include "app/util/DebounceDispatcher.h"
#include "app/util/TaskEx.h"
#include "app/util/Utils.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Toggle.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UtilitiesTest : public AppTest {
protected:
    Task<int> Work(int number, float seconds) {
        // The number is noted before the wait, so the list shows which work has begun, even if it
        // fails later.
        done.push_back(number);
        co_await RealSeconds(seconds);
        if (number < 0) throw std::runtime_error("failed");
        co_return number;
    }

    Task<int> Call(int number, float seconds = 0) {
        return dispatcher.DebounceAsync([=, this] { return Work(number, seconds); });
    }

    DebounceDispatcher<int> dispatcher{800};
    std::vector<int> done;
};

TEST_F(UtilitiesTest, ABurstRunsItsLastWorkOnceAfterAQuietInterval) {
    const Task<int> first = Call(1);
    // The calls come at 0, 0.3, 0.6, 0.9 and 1.2 seconds, and each one restarts the interval. The
    // work is due at 2.0, so nothing has run at 1.9. The first caller then receives 5, the result
    // of the last call.
    for (int number = 2; number <= 5; ++number) {
        RunFor(0.3);
        Call(number);
    }
    RunFor(0.7);
    EXPECT_THAT(done, IsEmpty());
    EXPECT_EQ(Await(first, 0.2f), 5);
    // The exception reaches the caller, and the dispatcher goes on to serve the next call.
    EXPECT_THROW(Await(Call(-1)), std::runtime_error);
    EXPECT_EQ(Await(Call(6)), 6);
    EXPECT_THAT(done, ElementsAre(5, -1, 6));
}

TEST_F(UtilitiesTest, ACallDuringTheWorkGetsAnIntervalOfItsOwnAfterwards) {
    // This work begins at 0.8 seconds and ends at 2.8. The second call comes at 1.0, but its
    // interval counts from the end of the work, so it is due at 3.6: not yet run at 3.4, and done
    // by 3.9.
    Call(1, 2);
    RunFor(1);
    const Task<int> late = Call(2);
    RunFor(2.4);
    EXPECT_THAT(done, ElementsAre(1));
    EXPECT_EQ(Await(late, 0.5f), 2);
}

TEST_F(UtilitiesTest, DebouncedActionsTakeTheLastArgumentAndEndWithTheirDispatcher) {
    const auto debounced = Utils::Debounce<int>([this](int number) { done.push_back(number); });
    for (const int number : {1, 2, 3}) debounced(number);
    // The dispatcher is a temporary that is gone at the end of this statement, long before its 100
    // milliseconds are over, so 0 is never added.
    DebounceDispatcher<>(100).Debounce([this] { done.push_back(0); });
    RunFor(1);
    EXPECT_THAT(done, ElementsAre(3));
}

TEST_F(UtilitiesTest, PollingEndsWithItsConditionOrItsTimeOut) {
    // A condition that already holds gives a finished task, without a frame in between.
    EXPECT_TRUE(TaskEx::WaitUntil([] { return true; }).IsDone());
    int polls = 0;
    Await(TaskEx::WaitWhile([&] { return ++polls < 3; }));
    EXPECT_EQ(polls, 3);

    // The condition stays true, so only the limit of 100 milliseconds can end the wait. The count
    // must then stand still, or the polling would outlive its task.
    EXPECT_THROW(Await(TaskEx::WaitWhile([&] { return ++polls > 0; }, 25, 100), 0.2f), TaskEx::Timeout);
    const int pollsAtTimeOut = polls;
    RunFor(1);
    EXPECT_EQ(polls, pollsAtTimeOut);
}

TEST_F(UtilitiesTest, OnlyASpriteNarrowerThanItsTextureIsCopied) {
    const Ref<Texture> atlas = Texture::Create(Bitmap(8, 8));
    atlas->SetPixel(2, 1, Color::White());
    // The sprite covers only 2 of the 8 rows, but it has the full width, so the texture itself is
    // returned.
    EXPECT_EQ(Utils::SpriteToTexture2D(Sprite(atlas, Rect{{0, 0}, {8, 2}})), atlas);
    // The cut begins at (2, 1), so the white pixel there becomes (0, 0) in the copy.
    const Ref<Texture> cut = Utils::SpriteToTexture2D(Sprite(atlas, Rect{{2, 1}, {3, 2}}));
    EXPECT_EQ(cut->Size(), Vec2(3, 2));
    EXPECT_EQ(cut->GetPixel(0, 0), Color::White());
}

TEST_F(UtilitiesTest, PanelsKeepToTheSafeAreaAndToAPhonesWidth) {
    WriteAsset("templates/Panels.xml", R"(
        <Object name="Panels" anchor="stretch">
          <Object name="Safe" anchor="stretch" inset="0 10"><SafeSpaceUIAdjuster/></Object>
          <Object name="Narrow" anchor="stretch-left"><UIWidthLimiter/></Object>
        </Object>)");
    Device::SetScreenSize({1080, 1920});
    // The area leaves 60 pixels free at one end of the height and 1920 - 60 - 1740 = 120 at the
    // other. The canvas is 720 units wide on 1080 pixels, a scale of 1.5, which gives 40 and 80
    // units. The sideways inset of 10 from the template stays.
    Device::SetSafeArea(ScreenArea{0, 60, 1080, 1740});
    const Ref<Object> panels = Show("Panels");
    EXPECT_EQ(panels->FindChild("Safe")->OffsetMin(), Vec2(10, 40));
    EXPECT_EQ(panels->FindChild("Safe")->OffsetMax(), Vec2(-10, -80));

    // The canvas is a phone's column already, and the panel keeps its width.
    Device::SetScreenSize({2000, 1000});
    RunFrames(1);
    EXPECT_FLOAT_EQ(panels->FindChild("Narrow")->Width(), 720);
    EXPECT_FLOAT_EQ(panels->FindChild("Narrow")->AnchoredX(), 0);

    // The canvas now measures 2000 by 1000 units. A phone's column of 9 to 16 is 562.5 wide at
    // that height, and centring it leaves (2000 - 562.5) / 2 = 718.75 on the left.
    panels->FindInParents<Canvas>()->SetScaling(CanvasScaling::ConstantPixels);
    RunFrames(1);
    EXPECT_FLOAT_EQ(panels->FindChild("Narrow")->Width(), 562.5f);
    EXPECT_FLOAT_EQ(panels->FindChild("Narrow")->AnchoredX(), 718.75f);
    // At this size 1920 * 9 / 16 is 1080, the full width, so the panel has to grow back and return
    // to the edge.
    Device::SetScreenSize({1080, 1920});
    RunFrames(1);
    EXPECT_FLOAT_EQ(panels->FindChild("Narrow")->Width(), 1080);
    EXPECT_FLOAT_EQ(panels->FindChild("Narrow")->AnchoredX(), 0);
}

TEST_F(UtilitiesTest, ALabelBesideAToggleFlipsIt) {
    WriteAsset("templates/Switch.xml", R"(
        <Object name="Switch" size="400 80">
          <Object name="Toggle" size="80 80" anchor="right"><Image/><Toggle/><ToggleClickExtension toggle="."/></Object>
          <Object name="Label" size="300 80" anchor="left"><Image/><Button>
            <onClick><Call target="#Toggle" action="ToggleClickExtension.Toggle"/></onClick></Button></Object>
        </Object>)");
    const Ref<Object> row = Show("Switch");
    const Ref<Toggle> toggle = row->FindChild("Toggle")->Find<Toggle>();
    std::vector<bool> states;
    // Two taps show that the label flips the toggle and does not just switch it on.
    for (int tap = 0; tap < 2; ++tap) {
        hand.Tap(row->FindChild("Label"));
        states.push_back(toggle->IsOn());
    }
    EXPECT_THAT(states, testing::ElementsAre(true, false));
}

TEST_F(UtilitiesTest, ARotatorTurnsByItsSpeedAndOppositeFlagsCancel) {
    WriteAsset("templates/Top.xml",
               R"(<Object name="Top"><Rotator speed="90" ForwardY="true" ForwardZ="true" ReverseZ="true"/></Object>)");
    const Ref<Object> top = Instantiate("Top");
    RunFor(1);
    // Forward and reverse on Z cancel, which leaves 90 degrees around Y after one second. The dot
    // product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(top->LocalRotation(), FromEuler({0, 90, 0})), 1, 1e-3);
}

}  // namespace
}  // namespace Velquor
