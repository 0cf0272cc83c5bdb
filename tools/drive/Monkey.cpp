/*
 * Plays random input at the app for a given time, as a restless learner might. One loop draws
 * weighted acts, and each act runs to its end before the next is drawn. The acts reach the app
 * through the hand, injected input, or the device and frame loop settings, and most run the engine
 * so that frames pass. Every choice comes from one random generator, so an added or dropped draw
 * shifts all that follow. Window size and focus carry over from act to act until the end puts them
 * back.
 */
#include "drive/Monkey.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/UiSpace.h"
#include "support/ScreenTarget.h"

namespace Velquor {
namespace {

/// What a learner may type or paste: plain words, other scripts, marks that join, emoji, quotes and braces, blanks and
/// line breaks, and far more than any field expects.
const std::vector<std::string> TEXTS = {
    "Sam",
    "hola",
    "¿Dónde está la estación?",
    "مرحبا كيف حالك",
    "こんにちは",
    "e\u0301\u0301\u0301",
    "👩‍👩‍👧‍👦🇪🇸",
    "\"'<b>{}</b>%s%n{0}\\",
    "   ",
    "\n\n",
    "a@b.c",
    "0",
    "-1",
    "99999999999999999999",
    std::string(600, 'x'),
};

/// Editing keys, the back key of a phone, the console's key, and what the shortcuts use.
constexpr std::string_view KEYS[] = {"Backspace", "Delete", "Return", "Escape", "Tab", "Left", "Right", "Up", "Down",
                                     "Home",      "End",    "Space",  "A",      "C",   "V",    "X",     "F1"};

/// Phones both ways up, a desktop, and windows dragged small.
constexpr ScreenSize SIZES[] = {{540, 960}, {960, 540}, {360, 800}, {1280, 720}, {320, 240}, {120, 200}, {1, 1}};

/// How often each action comes, in parts of the total.
struct Choice {
    int weight;
    void (Monkey::*act)();
};

}  // namespace

// The time is checked only between acts, so the last one may run past the end. With zero seconds
// no act is played, but the state is still put back.
void Monkey::Play(double seconds) {
    const ScreenSize size = Device::GetScreenSize();
    const double end = Clock::RealTime() + seconds;
    while (Clock::RealTime() < end) Act();

    Input::Inject::Button(MouseButton::Primary, false);
    for (const std::string_view key : KEYS) Input::Inject::Key(std::string(key), false);
    Input::Inject::Key("LeftControl", false);
    FrameLoop::SetPaused(false);
    // An odd number of focus toggles leaves the app without focus.
    FrameLoop::SetFocused(true);
    Device::SetScreenSize(size);
    _engine.RunFrames(2);
}

void Monkey::Act() {
    static constexpr Choice CHOICES[] = {
        {36, &Monkey::TapControl}, {8, &Monkey::TapAnywhere}, {10, &Monkey::DragAnywhere}, {5, &Monkey::PressLong},
        {4, &Monkey::Wheel},       {6, &Monkey::Type},        {8, &Monkey::Key},           {16, &Monkey::Wait},
        {3, &Monkey::ToggleFocus}, {1, &Monkey::Minimise},    {3, &Monkey::Resize},
    };
    int total = 0;
    for (const Choice& choice : CHOICES) total += choice.weight;
    // The weights add up to 100, so the draw is 0 to 99. A draw of 40 less 36 leaves 4, and less 8
    // falls below zero, which picks TapAnywhere. The draw is below the total, so some act is
    // always picked.
    int draw = Below(total);
    for (const Choice& choice : CHOICES) {
        if ((draw -= choice.weight) < 0) return (this->*choice.act)();
    }
}

void Monkey::TapControl() {
    std::vector<Rect> controls;
    for (const ScreenTarget::Match& match : ScreenTarget::All()) {
        if (match.object->Find<PointerListener>() && match.area.size.x >= 1 && match.area.size.y >= 1) {
            controls.push_back(match.area);
        }
    }
    if (controls.empty()) return TapAnywhere();
    const Rect& area = Pick(controls);
    // Stays a tenth of the size away from each edge: a control from 20 to 120 is tapped between 30
    // and 110.
    const Vec2 point = area.min + area.size * Vec2(Between(0.1f, 0.9f), Between(0.1f, 0.9f));
    Log::Info("Monkey: tap {:.0f} {:.0f}", point.x, point.y);
    _hand.TapAt(point);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Log::Info("Monkey: tap anywhere {:.0f} {:.0f}", point.x, point.y);
    _hand.TapAt(point);
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Log::Info("Monkey: drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
    _hand.MoveTo(from);
    _hand.Press();
    _hand.GlideTo(to);
    _hand.Release();
}

void Monkey::PressLong() {
    const Vec2 point = AnyPoint();
    const float seconds = Between(0.3f, 4);
    Log::Info("Monkey: hold {:.0f} {:.0f} for {:.1f} s", point.x, point.y, seconds);
    _hand.MoveTo(point);
    _hand.Press();
    _engine.RunFor(seconds);
    _hand.Release();
}

void Monkey::Wheel() {
    const float notches = Between(-12, 12);
    Log::Info("Monkey: wheel {:.1f}", notches);
    _hand.MoveTo(AnyPoint());
    Input::Inject::Wheel(notches);
    _engine.RunFrames();
}

void Monkey::Type() {
    const std::string& text = Pick(TEXTS);
    // Logs the size only, as some texts hold line breaks or hundreds of characters.
    Log::Info("Monkey: type {} bytes", text.size());
    _hand.Type(text);
}

void Monkey::Key() {
    const std::string key(Pick(KEYS));
    const bool withControl = Below(4) == 0;
    Log::Info("Monkey: key {}{}", withControl ? "Control+" : "", key);
    if (withControl) _hand.SetKey("LeftControl", true);
    _hand.TapKey(key);
    if (withControl) _hand.SetKey("LeftControl", false);
}

void Monkey::Wait() {
    // One wait in three is long.
    _engine.RunFor(Below(3) == 0 ? Between(2, 20) : Between(0.05f, 2));
}

void Monkey::ToggleFocus() {
    const bool focused = !FrameLoop::IsFocused();
    Log::Info("Monkey: focus {}", focused ? "on" : "off");
    FrameLoop::SetFocused(focused);
    _engine.RunFor(Between(0, 3));
}

// Unlike the focus, the pause ends within the act, so no other act plays while paused.
void Monkey::Minimise() {
    Log::Info("Monkey: minimise");
    FrameLoop::SetPaused(true);
    _engine.RunFor(Between(0.5f, 10));
    FrameLoop::SetPaused(false);
    _engine.RunFrames();
}

void Monkey::Resize() {
    const ScreenSize size = Pick(SIZES);
    Log::Info("Monkey: window {}x{}", size.width, size.height);
    Device::SetScreenSize(size);
    _engine.RunFrames();
}

// Gives 0 to count - 1; count must be above zero, since the remainder by zero is undefined.
int Monkey::Below(int count) {
    return static_cast<int>(_random() % static_cast<uint32_t>(count));
}

// Given 32-bit draws, the shift leaves 24 bits, which a float holds exactly. A shifted draw of
// 8388608 is half of the range, so 2 to 20 gives 11.
float Monkey::Between(float low, float high) {
    return low + (high - low) * static_cast<float>(_random() >> 8) / float(1 << 24);
}

// Reads the screen at each call, so points follow a resized window.
Vec2 Monkey::AnyPoint() {
    const Rect screen = UiSpace::Screen();
    return screen.min + screen.size * Vec2(Between(0, 1), Between(0, 1));
}

}  // namespace Velquor
