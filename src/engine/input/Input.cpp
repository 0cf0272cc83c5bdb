/*
 * Turns injected input into a state that holds still for a frame. The `Inject` functions only
 * queue changes. In the input phase `BeginFrame` clears what lasted one frame and applies the
 * queue in order, until a change declines because it would hide an earlier one; it and all behind
 * it wait for the next frame. The query functions read the result, while text and key strokes are
 * raised as events during the applying.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/device/Window.h"

namespace Velquor {
namespace {

constexpr float AXIS_STEP = 0.1f;
// Indexed by the value of a `MouseButton`, so the order must match that enum.
constexpr std::array<std::string_view, 3> MOUSE_KEYS = {"MouseLeft", "MouseRight", "MouseMiddle"};
constexpr std::array<std::string_view, 5> HEADSET_KEYS = {"RightTrigger", "LeftTrigger", "RightPrimary", "LeftPrimary",
                                                          "HeadsetMenu"};

using KeySet = std::set<std::string, std::less<>>;

/// Applies one injected change, or returns false to have it wait for the next frame.
using Change = std::function<bool()>;

struct State {
    // A deque, because a running change may raise an event whose handler queues more input, and
    // adding at the end leaves the running one in place.
    std::deque<Change> pending;
    std::optional<Vec2> mouse;
    Vec2 mouseDelta;
    Vec2 wheel;
    std::array<int, MOUSE_KEYS.size()> clicks{};
    KeySet held;
    // Keys that went down or up this frame. Each can do so once a frame, which is what lets
    // `WasPressed` and `WasReleased` combine this with `held`.
    KeySet changed;
    std::vector<Touch> touches;
    std::optional<Quat> attitude;
    Vec3 acceleration;
    bool isTextInputOn = false;
} state;

std::string_view KeyOf(MouseButton button) {
    return MOUSE_KEYS.at(static_cast<size_t>(button));
}

bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

bool HasMouseButtonChanged() {
    return std::ranges::any_of(MOUSE_KEYS, [](std::string_view key) { return state.changed.contains(key); });
}

bool ApplyTouch(int id, TouchPhase phase, Vec2 position) {
    const auto touch = std::ranges::find(state.touches, id, &Touch::id);
    if (touch == state.touches.end()) {
        // An unknown id can only begin. Other phases are dropped, such as mouse moves while the
        // primary button is up.
        if (phase == TouchPhase::Began) state.touches.push_back({id, phase, position});
        return true;
    }
    // A beginning or an end stays visible for a whole frame, so whatever follows it for this
    // finger has to wait.
    if (touch->phase == TouchPhase::Began || HasEnded(*touch)) return false;
    touch->phase = phase;
    // Several moves in one frame add up: from x 0 to 3 and then to 5 gives 5.
    touch->delta += position - touch->position;
    touch->position = position;
    return true;
}

bool ApplyKey(const std::string& key, bool down, int clicks = 1) {
    if (state.held.contains(key) != down) {
        // A press and release queued together are split: the press applies now, the release
        // declines and applies next frame.
        if (!state.changed.insert(key).second) return false;
        down ? void(state.held.insert(key)) : void(state.held.erase(key));
        const auto button = std::ranges::find(MOUSE_KEYS, key);
        // Stored on the press alone, so the count can still be read at the release.
        if (down && button != MOUSE_KEYS.end()) state.clicks.at(button - MOUSE_KEYS.begin()) = clicks;
        if (key == KeyOf(MouseButton::Primary)) {
            // The primary button also acts as a finger, so code that reads touches works with a
            // mouse.
            ApplyTouch(Input::MOUSE_TOUCH_ID, down ? TouchPhase::Began : TouchPhase::Ended, Input::MousePosition());
        }
    }
    // Outside the block above, so a repeated press of a held key raises another stroke without
    // counting as a change.
    if (down && Input::IsKeyboardKey(key)) {
        Input::OnKeyStroke.Raise({.key = key,
                                  .shift = Input::IsHeld("LeftShift") || Input::IsHeld("RightShift"),
                                  .control = Input::IsHeld("LeftCtrl") || Input::IsHeld("RightCtrl")});
    }
    return true;
}

// Declining has to come before any change to the state, since the same move is applied again next
// frame.
bool ApplyMouseMove(Vec2 position) {
    // A press or release is seen where it happened.
    if (HasMouseButtonChanged()) return false;
    if (state.mouse == position) return true;
    // The first move has no earlier position and yields no delta: arriving at x 40 gives 0, going
    // on to 45 gives 5.
    state.mouseDelta += position - state.mouse.value_or(position);
    state.mouse = position;
    return ApplyTouch(Input::MOUSE_TOUCH_ID, TouchPhase::Moved, position);
}

// For changes that never need to wait. Those that may decline go into `pending` directly.
void Queue(std::function<void()> change) {
    state.pending.push_back([change = std::move(change)] {
        change();
        return true;
    });
}

void BeginFrame() {
    state.mouseDelta = {};
    state.wheel = {};
    state.changed.clear();
    // Has to precede the loop below, which would turn an ended touch into a stationary one that
    // never leaves.
    std::erase_if(state.touches, HasEnded);
    for (Touch& touch : state.touches) touch = {touch.id, TouchPhase::Stationary, touch.position};

    while (!state.pending.empty() && state.pending.front()()) state.pending.pop_front();
}

const FrameHook READ_INPUT(FramePhase::Input, BeginFrame);
const FrameHook FORGET_INPUT(FramePhase::Shutdown, [] { state = {}; });

}  // namespace

bool Input::IsMousePresent() {
    return true;
}

Vec2 Input::MousePosition() {
    // Until it first moves, the mouse is off the screen and hovers over nothing.
    return state.mouse.value_or(Vec2(-1));
}

Vec2 Input::MouseDelta() {
    return state.mouseDelta;
}

Vec2 Input::WheelNotches() {
    return state.wheel;
}

float Input::GetAxis(std::string_view name) {
    // A move of 30 gives an axis value of 3.
    if (name == "Mouse X") return state.mouseDelta.x * AXIS_STEP;
    if (name == "Mouse Y") return state.mouseDelta.y * AXIS_STEP;
    if (name == "Mouse ScrollWheel") return state.wheel.y * AXIS_STEP;
    throw std::invalid_argument(fmt::format("There is no input axis \"{}\"", name));
}

bool Input::IsHeld(MouseButton button) {
    return IsHeld(KeyOf(button));
}

bool Input::WasPressed(MouseButton button) {
    return WasPressed(KeyOf(button));
}

bool Input::WasReleased(MouseButton button) {
    return WasReleased(KeyOf(button));
}

int Input::ClickCount(MouseButton button) {
    // At least 1, also before the first press, when the stored count is 0.
    return std::max(state.clicks.at(static_cast<size_t>(button)), 1);
}

bool Input::IsHeld(std::string_view key) {
    return state.held.contains(key);
}

bool Input::WasPressed(std::string_view key) {
    return state.changed.contains(key) && IsHeld(key);
}

bool Input::WasReleased(std::string_view key) {
    return state.changed.contains(key) && !IsHeld(key);
}

bool Input::IsKeyboardKey(std::string_view key) {
    // Any name outside the two lists counts as a keyboard key, even an unknown one.
    return std::ranges::count(MOUSE_KEYS, key) == 0 && std::ranges::count(HEADSET_KEYS, key) == 0;
}

std::span<const Touch> Input::Touches() {
    return state.touches;
}

bool Input::HasGyroscope() {
    return state.attitude.has_value();
}

Quat Input::GyroscopeAttitude() {
    return state.attitude.value_or(NO_ROTATION);
}

Vec3 Input::Acceleration() {
    return state.acceleration;
}

void Input::SetTextInput(bool on) {
    // Remembered even when there is no window to tell.
    state.isTextInputOn = on;
    if (Window* window = Window::Current()) window->SetTextInput(on);
}

bool Input::IsTextInputOn() {
    return state.isTextInputOn;
}

void Input::SetTextInputArea(Rect area) {
    // The conversion to integers cuts off fractions, so 10.7 becomes 10.
    const glm::ivec4 pixels(area.min, area.size);
    if (Window* window = Window::Current()) window->SetTextInputArea(pixels.x, pixels.y, pixels.z, pixels.w);
}

size_t Input::PendingInputCount() {
    return state.pending.size();
}

void Input::Inject::MouseMove(Vec2 position) {
    state.pending.push_back([position] { return ApplyMouseMove(position); });
}

void Input::Inject::Button(MouseButton button, bool down, int clicks) {
    state.pending.push_back([button, down, clicks] { return ApplyKey(std::string(KeyOf(button)), down, clicks); });
}

void Input::Inject::Wheel(float notches) {
    Wheel(Vec2(0, notches));
}

void Input::Inject::Wheel(Vec2 notches) {
    Queue([notches] { state.wheel += notches; });
}

void Input::Inject::Key(std::string key, bool down) {
    state.pending.push_back([key = std::move(key), down] { return ApplyKey(key, down); });
}

void Input::Inject::Text(std::string text) {
    Queue([text = std::move(text)] { OnText.Raise(text); });
}

void Input::Inject::Composition(std::string text) {
    Queue([text = std::move(text)] { OnComposition.Raise(text); });
}

void Input::Inject::Finger(int id, TouchPhase phase, Vec2 position) {
    state.pending.push_back([=] { return ApplyTouch(id, phase, position); });
}

void Input::Inject::Motion(Quat attitude, Vec3 acceleration) {
    Queue([=] {
        // From the first motion on, `HasGyroscope` is true until the state is reset at shutdown.
        state.attitude = attitude;
        state.acceleration = acceleration;
    });
}

}  // namespace Velquor
