/*
 * Plays a headset with mouse and keyboard. Once per frame, after the input has been read, Simulate
 * turns the head, moves the camera to it, finds the point under the mouse and turns buttons into
 * injected controller keys. Yaw, pitch and aim point are kept in one shared state, from which
 * PoseOf computes a pose whenever it is asked. Shutdown resets that state.
 */
#include "engine/xr/SimulatedHeadset.h"

#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/xr/TrackedPose.h"

namespace Velquor {
namespace {

constexpr Vec3 EYES{0, 1.6f, 0};
/// From the eyes. Near enough to the middle to show in a portrait window.
constexpr Vec3 RIGHT_HAND{0.1f, -0.22f, 0.48f};
constexpr Vec3 LEFT_HAND{-RIGHT_HAND.x, RIGHT_HAND.y, RIGHT_HAND.z};
constexpr float DEGREES_PER_PIXEL = 0.15f;
constexpr float DEGREES_PER_SECOND = 70;
constexpr float MAX_PITCH = 85;
constexpr float AIM_DISTANCE_WITHOUT_HIT = 10;
constexpr int AFTER_READING_INPUT = 10;

struct Button {
    std::string_view source;
    std::string_view right;
    std::string_view left;
};

constexpr std::string_view MOUSE_BUTTON = "MouseLeft";
constexpr std::array<Button, 3> BUTTONS = {{
    {MOUSE_BUTTON, "RightTrigger", "LeftTrigger"},
    {"T", "RightPrimary", "LeftPrimary"},
    {"M", "HeadsetMenu", "HeadsetMenu"},
}};

struct State {
    float yaw = 0;
    float pitch = 0;
    /// In the space of the rig.
    Vec3 aimPoint = EYES + Axis::FORWARD * AIM_DISTANCE_WITHOUT_HIT;
    bool isMouseOnOverlay = false;
    /// The headset's button that each source is holding down.
    std::map<std::string_view, std::string_view> held;
} state;

float KeyAxis(std::string_view negative, std::string_view positive) {
    if (Input::IsTextInputOn()) return 0;
    return (Input::IsHeld(positive) ? 1.f : 0.f) - (Input::IsHeld(negative) ? 1.f : 0.f);
}

void TurnHead() {
    Vec2 turn = Vec2(KeyAxis("Left", "Right"), KeyAxis("Down", "Up")) * DEGREES_PER_SECOND * Clock::UnscaledDeltaTime();
    if (Input::IsHeld(MouseButton::Secondary)) turn += Input::MouseDelta() * DEGREES_PER_PIXEL;
    state.yaw += turn.x;
    // Looking up lowers the pitch. The clamp stops short of 90 degrees, so the head can't tip
    // over.
    state.pitch = std::clamp(state.pitch - turn.y, -MAX_PITCH, MAX_PITCH);
}

void AimHands(const Object& rig) {
    const PointerProbe probe = PointerProbe::AtScreen(Input::MousePosition());
    const std::vector<PointerHit> hits = Raycaster::CastAll(probe);
    // An overlay is recognised by the special distance ON_SCREEN, which isn't a length to aim at;
    // the default distance replaces it below.
    const bool isOverOverlay = !hits.empty() && hits.front().distance == PointerHit::ON_SCREEN;
    // A press stays with whoever had the mouse when it began.
    const bool isMidPress =
        Input::IsHeld(MOUSE_BUTTON) != Input::WasPressed(MOUSE_BUTTON) || Input::WasReleased(MOUSE_BUTTON);
    // On the frame of a press, held and pressed are both true, so the owner is still chosen then.
    // It is frozen while the button stays down and on the frame of its release.
    if (!isMidPress) state.isMouseOnOverlay = isOverOverlay;

    const bool hasMouseMoved = Input::MousePosition() != Vec2(-1);
    if (!hasMouseMoved) return;
    const float distance = hits.empty() || isOverOverlay ? AIM_DISTANCE_WITHOUT_HIT : hits.front().distance;
    state.aimPoint = rig.ToLocalPoint(probe.ray->PointAt(distance));
}

void PassOnButtons() {
    for (const auto& [source, right, left] : BUTTONS) {
        const bool isTaken = source == MOUSE_BUTTON ? state.isMouseOnOverlay : Input::IsTextInputOn();
        if (Input::WasPressed(source) && !isTaken) {
            // The key is remembered, so letting go of Shift before the button still releases the
            // hand that was pressed.
            state.held[source] = Input::IsHeld("LeftShift") ? left : right;
            Input::Inject::Key(std::string(state.held[source]), true);
        } else if (Input::WasReleased(source)) {
            // Nothing is held if the press was taken by an overlay or a text field, and then no
            // release is sent.
            if (const auto button = state.held.extract(source)) Input::Inject::Key(std::string(button.mapped()), false);
        }
    }
}

void Simulate() {
    if (!Xr::IsActive()) return;
    const Ref<Camera> camera = Camera::Main();
    const Ref<Object> rig = camera && camera->Find<TrackedPose>() ? camera->Self()->Parent() : Ref<Object>();
    if (rig) {
        TurnHead();
        // Follow runs now as well as in the pointer phase, so that the mouse is cast from this
        // frame's view.
        camera->Find<TrackedPose>()->Follow();
        AimHands(*rig);
    } else {
        // Without a rig the mouse stays an ordinary pointer and presses no trigger.
        state.isMouseOnOverlay = true;
    }
    PointerEvents::SetMouseEnabled(state.isMouseOnOverlay);
    PassOnButtons();
}

const FrameHook SIMULATE_HEADSET(FramePhase::Input, Simulate, AFTER_READING_INPUT);
const FrameHook FORGET_HEADSET(FramePhase::Shutdown, [] { state = {}; });

}  // namespace

XrPose SimulatedHeadset::PoseOf(XrNode node) {
    const Quat head = FromEuler({state.pitch, state.yaw, 0});
    if (node == XrNode::Head) return {EYES, head};
    // The offset turns with the head about the eyes. With the head straight, the right hand is at
    // (0.1, 1.38, 0.48).
    const Vec3 hand = EYES + head * (node == XrNode::LeftHand ? LEFT_HAND : RIGHT_HAND);
    return {hand, LookRotation(state.aimPoint - hand)};
}

}  // namespace Velquor
