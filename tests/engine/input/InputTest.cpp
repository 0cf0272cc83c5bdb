/*
 * Injects raw input events and runs frames to see what the engine makes of them. Events that would
 * hide each other within one frame, such as a press and its release, are spread over the following
 * frames in their order. The last test follows a key through that queue to the action bound to it.
 */
#include "engine/input/Input.h"

#include "engine/input/InputActions.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

class InputTest : public EngineTest {};

TEST_F(InputTest, AClickWithinOneFrameIsSeenWholeAndWhereItHappened) {
    // Two steps of the wheel read as 0.2 on the axis, a tenth for each.
    Input::Inject::Wheel(2);
    Input::Inject::MouseMove({10, 10});
    Input::Inject::Button(MouseButton::Primary, true);
    Input::Inject::MouseMove({30, 10});
    Input::Inject::Button(MouseButton::Primary, false);

    RunFrames();
    EXPECT_TRUE(Input::WasPressed(MouseButton::Primary));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 10));

    // The release was held back for this frame, and the move before it comes along: 20 pixels to
    // the right, which the mouse axis reports as 2.
    RunFrames();
    EXPECT_TRUE(Input::WasReleased(MouseButton::Primary));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(20, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2);

    RunFrames();
    EXPECT_FALSE(Input::WasReleased(MouseButton::Primary));
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TwoFingersMoveInTheSameFrame) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved}) {
        // Both fingers begin at the origin, then finger 1 moves to (1, 1) and finger 2 to (2, 2).
        // Two frames are enough only if events of different fingers share a frame.
        for (const int id : {1, 2}) Input::Inject::Finger(id, phase, Vec2(phase == TouchPhase::Began ? 0 : id));
    }
    RunFrames(2);
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(1));
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(2));
}

TEST_F(InputTest, AnActionIgnoresRepeatsAndTyping) {
    const Ref<InputAction> talk = DataAsset::Load<InputActions>()->FindAction("Default", "Talk Keyboard");
    std::string heard;
    Listen(talk->OnPerformed, [&] { heard += "+"; });
    Listen(talk->OnCancelled, [&] { heard += "-"; });
    const auto holdSpace = [&] {
        // Pressed, repeated and released: the repeat adds no second "+".
        for (const bool down : {true, true, false}) Input::Inject::Key("Space", down);
        RunFrames(3);
        // Hands over what was heard and empties it for the next call.
        return std::exchange(heard, "");
    };

    EXPECT_EQ(holdSpace(), "+-");
    // While text is being typed, the space belongs to the text and not to the action.
    Input::SetTextInput(true);
    EXPECT_EQ(holdSpace(), "");
    Input::SetTextInput(false);
    talk->SetEnabled(false);
    EXPECT_EQ(holdSpace(), "");
}

}  // namespace
}  // namespace Velquor
