/*
 * Tests the test helper itself: Hand must refuse taps that the screen would not let through, and
 * the check for reachable controls must report one that is out of the window. Both tests load the
 * TextSampler scene and first show that its button works, then spoil it and expect a complaint.
 * Without that first step, a complaint could have some other cause.
 */
#include "support/Hand.h"

#include <gtest/gtest-spi.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "support/ControlsInWindow.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

class HandTest : public EngineTest {};

// Every journey relies on this: a tap that a person could not make must not pass.
TEST_F(HandTest, TapsOnlyWhatAPersonCould) {
    // Pairs the text expected in the error with the change that provokes it. The last one has to
    // name the object that got in the way.
    const std::pair<const char*, std::function<void(Object&)>> OBSTACLES[] = {
        {"is not on the screen", [](Object& button) { button.SetActive(false); }},
        {"is not on the screen", [](Object& button) { button.Add<CanvasGroup>()->SetAlpha(0); }},
        {"is not on the screen", [](Object& button) { button.Parent()->SetAnchoredX(2000); }},
        {"cannot be reached", [](Object& button) { button.Add<CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"hits Canvas/Cover",
         [](Object& button) {
             // Created last under the root, the cover lies over the button and takes the tap in
             // its place.
             const Ref<Object> cover = Object::Create("Cover", button.Root());
             cover->SetSize(Vec2(2000));
             cover->Add<Image>();
         }},
    };
    Hand hand(*this);
    for (const auto& [message, obstruct] : OBSTACLES) {
        // Loading afresh for each obstacle removes the one before, so they do not add up.
        Scenes::LoadNow("TextSampler");
        const Ref<Button> button = Scenes::Find<Button>();
        int clicks = 0;
        Listen(button->OnClick, [&] { ++clicks; });
        // The same button, named once by its visible text and once by its path; both ways must
        // obey the same rules.
        const ScreenTarget targets[] = {ScreenTarget::Text("Continue"), "Canvas/Continue"};
        for (const ScreenTarget& target : targets) hand.Tap(target);

        obstruct(*button->Self());
        for (const ScreenTarget& target : targets) {
            EXPECT_THAT([&] { hand.Tap(target); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
        }
        // The two clicks come from the taps before the obstacle. A refused tap must throw and also
        // leave the button unpressed.
        EXPECT_EQ(clicks, 2);
    }
}

// The checks that screens come whole to every window rely on this: a control off the window is found, not skipped.
TEST_F(HandTest, AControlOffTheWindowCountsAsCutOff) {
    Hand hand(*this);
    Scenes::LoadNow("TextSampler");
    const Ref<Button> button = Scenes::Find<Button>();
    const Ref<Object> root = button->Self()->Root();
    ExpectEveryControlReachable(hand, *root, 1);

    button->Self()->Parent()->SetAnchoredX(2000);
    testing::TestPartResultArray results;
    {
        // While this reporter lives, failures on this thread go into results and do not fail the
        // test. The block ends its life before the final check, which has to report in the normal
        // way.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        ExpectEveryControlReachable(hand, *root, 1);
    }
    std::vector<std::string> failures;
    for (int i = 0; i < results.size(); ++i) failures.emplace_back(results.GetTestPartResult(i).message());
    EXPECT_THAT(failures, testing::Contains(testing::HasSubstr(button->Self()->Path() + " is cut off")));
}

}  // namespace
}  // namespace Velquor
