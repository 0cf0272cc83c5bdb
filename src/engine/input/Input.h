#pragma once

// The mouse, touches, keys and motion sensors, as they stand in this frame. Main thread only.
//
// Positions are pixels from the bottom left. The interface never hides anything from these queries. Whatever moves the
// devices (the window, a headset, a script) goes through `Input::Inject`, and shows from the next frame on.

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/flow/Event.h"
#include "engine/math/Math.h"

namespace Velquor {

VQ_ENUM(MouseButton, Primary, Secondary, Middle);
VQ_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Cancelled);

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

/// A key going down, or repeating while it is held.
struct KeyStroke {
    std::string key;
    bool shift = false;
    bool control = false;
};

namespace Input {

/// The touch that the primary mouse button makes.
constexpr int MOUSE_TOUCH_ID = 0;

bool IsMousePresent();
Vec2 MousePosition();
Vec2 MouseDelta();
/// Turned in this frame: x to the right, y away from the user.
Vec2 WheelNotches();
/// "Mouse X" and "Mouse Y" (0.1 a pixel), and "Mouse ScrollWheel" (0.1 a notch). Throws for another name.
float GetAxis(std::string_view name);

/// A press and its release never fall into the same frame.
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);
/// The place of the button's latest press in a quick row of presses at one spot: 2 for a double click's second.
int ClickCount(MouseButton button);

/// Keys have names without blanks: "A", "Space", "Return", "Escape", "Backspace", "Left", "LeftShift", "F1". Mouse
/// buttons are also the keys "MouseLeft", "MouseRight" and "MouseMiddle", and a headset's buttons are "RightTrigger",
/// "LeftTrigger", "RightPrimary", "LeftPrimary" and "HeadsetMenu".
bool IsHeld(std::string_view key);
bool WasPressed(std::string_view key);
bool WasReleased(std::string_view key);
/// False for mouse and headset buttons.
bool IsKeyboardKey(std::string_view key);

/// In the order in which they began. One that has ended is still listed in that frame.
std::span<const Touch> Touches();

bool HasGyroscope();
Quat GyroscopeAttitude();
/// In g.
Vec3 Acceleration();

/// For editing text; raised at the start of a frame, in the order of typing.
inline Event<KeyStroke> OnKeyStroke;
inline Event<std::string> OnText;
/// What an input method is still composing; empty when it is done.
inline Event<std::string> OnComposition;

/// While this is on, the window accepts text (and shows an on-screen keyboard) and keyboard keys start no action.
void SetTextInput(bool on);
bool IsTextInputOn();
/// Where the caret is on the screen, so that an input method can show its choices beside it.
void SetTextInputArea(Rect area);

/// How many changes of injected input wait for a later frame: a frame applies one change of each key, in the order
/// given, and always the first that waits.
size_t PendingInputCount();

namespace Inject {

void MouseMove(Vec2 position);
/// `clicks` as `ClickCount` gives it; the window system counts them.
void Button(MouseButton button, bool down, int clicks = 1);
/// Away from the user; `Vec2` also turns it sideways, to the right.
void Wheel(float notches);
void Wheel(Vec2 notches);
void Key(std::string key, bool down);
void Text(std::string text);
void Composition(std::string text);
/// A further finger, which is polled but makes no pointer events. The id must not be `MOUSE_TOUCH_ID`.
void Finger(int id, TouchPhase phase, Vec2 position);
void Motion(Quat attitude, Vec3 acceleration);

}  // namespace Inject
}  // namespace Input
}  // namespace Velquor
