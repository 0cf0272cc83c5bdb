/*
 * Once a frame, aims each pointer, casts its probe, and tells the objects it finds what has
 * changed. The public setters and `UpdatePointers` only store what a pointer does next;
 * `Pointer::Update` compares that with the state the last frame left in `event`, so a press or
 * release is the difference between two frames. Targets picked at the press or at the start of a
 * drag are remembered, so later events reach them wherever the pointer has gone. All pointers live
 * in one map, which is cleared at shutdown.
 */
#include "engine/input/PointerEvents.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Velquor {
namespace {

/// How far a press must move to become a drag, as a share of the screen's shorter side.
constexpr float DRAG_THRESHOLD = 0.018f;

// Gathers the listeners before any of them is called, so a callback that changes the object's
// components does not disturb the loop in `Send`. An empty object gives an empty list.
template <class Listener>
std::vector<Ref<Listener>> RunningListeners(Ref<Object> object) {
    std::vector<Ref<Listener>> listeners;
    if (!object) return listeners;
    for (const auto& component : object->Components()) {
        auto* listener = dynamic_cast<Listener*>(component.get());
        if (listener && component->IsRunning()) listeners.emplace_back(listener, component->Handle());
    }
    return listeners;
}

// One accepting listener is enough to choose an object. `Send` then calls all running listeners of
// that kind on it, even one that declined.
template <class Listener>
Ref<Object> NearestWith(Ref<Object> object, const std::function<bool(const Listener&)>& accepts = {}) {
    for (; object; object = object->Parent()) {
        for (const Ref<Listener>& listener : RunningListeners<Listener>(object)) {
            if (!accepts || accepts(*listener)) return object;
        }
    }
    return {};
}

std::vector<Ref<Object>> WithAncestors(Ref<Object> object) {
    std::vector<Ref<Object>> chain;
    for (; object; object = object->Parent()) chain.push_back(object);
    return chain;
}

float DragThreshold() {
    const ScreenSize screen = Device::GetScreenSize();
    // On a screen of 1920 by 1080 this is 0.018 * 1080, about 19.4 pixels.
    return DRAG_THRESHOLD * static_cast<float>(std::min(screen.width, screen.height));
}

class Pointer {
public:
    PointerEvent event;
    PointerProbe nextProbe;
    bool nextPressed = false;

    // The order matters. `Move` and `Hover` refresh the hit and the hovered chain that the later
    // steps read. `Drag` comes before the change of button, so the movement of the release frame
    // still drags, while that of the press frame does not.
    void Update() {
        Move();
        Hover();
        if (event.isPressed && event.delta != Vec2()) Drag();
        if (nextPressed != event.isPressed) nextPressed ? Press() : Release();
        if (event.wheelNotches != Vec2()) {
            const auto wants = [this](const WheelListener& listener) {
                return listener.WantsWheel(event.wheelNotches);
            };
            Send(NearestWith<WheelListener>(event.hit.object, wants), &WheelListener::WheelTurned);
        }
    }

private:
    template <class Listener>
    void Send(Ref<Object> target, void (Listener::*callback)(const PointerEvent&)) {
        for (const Ref<Listener>& listener : RunningListeners<Listener>(target)) {
            if (listener) Guarded([&] { ((*listener).*callback)(event); });
        }
    }

    void Move() {
        const std::vector<PointerHit> hits = Raycaster::CastAll(nextProbe);
        event.probe = nextProbe;
        event.hit = hits.empty() ? PointerHit{} : hits.front();

        const Vec2 position = ScreenPosition();
        event.delta = position - event.position;
        event.position = position;
    }

    // A hand's position is its hit point seen through the main camera. With no hit or no camera
    // the old position stays, which makes the delta zero. Reads `event.probe` and `event.hit`, so
    // `Move` sets both first.
    Vec2 ScreenPosition() const {
        if (event.probe.screenPosition) return *event.probe.screenPosition;
        const Ref<Camera> camera = Camera::Main();
        return camera && event.hit.object ? Vec2(camera->WorldToScreenPoint(event.hit.worldPoint)) : event.position;
    }

    // Exits go out before entries, and ancestors common to both chains hear nothing: between two
    // buttons on one panel, only the buttons are told.
    void Hover() {
        const std::vector<Ref<Object>> before = std::exchange(_hovered, WithAncestors(event.hit.object));
        for (const Ref<Object>& object : before) {
            if (std::ranges::count(_hovered, object) == 0) Send(object, &HoverListener::PointerExited);
        }
        for (const Ref<Object>& object : _hovered) {
            if (std::ranges::count(before, object) == 0) Send(object, &HoverListener::PointerEntered);
        }
    }

    void Press() {
        event.isPressed = true;
        event.pressPosition = event.position;
        event.clicks = event.pointerId == PointerEvents::MOUSE ? Input::ClickCount(MouseButton::Primary) : 1;
        event.pressHit = event.hit;
        _pressed = NearestWith<PressListener>(event.hit.object);
        _clicked = NearestWith<ClickListener>(event.hit.object);

        PointerEvents::OnPressed.Raise(event);
        for (const Ref<Object>& object : _hovered) Send(object, &DragListener::DragPrepared);
        Send(_pressed, &PressListener::PointerDown);
    }

    void Drag() {
        if (!event.isDragging && glm::distance(event.position, event.pressPosition) >= DragThreshold()) BeginDrag();
        Send(_dragged, &DragListener::Dragged);
    }

    Ref<Object> FindDragTarget(Vec2 direction) const {
        return NearestWith<DragListener>(event.pressHit.object,
                                         [&](const DragListener& listener) { return listener.WantsDrag(direction); });
    }

    // Runs again on each later movement past the threshold until some object wants the drag. The
    // object that wins takes the press over: a different pressed object gets its `PointerUp` now,
    // and a different click target loses its click. If they are the same object, it can still be
    // clicked.
    void BeginDrag() {
        const Vec2 direction = Normalized(event.position - event.pressPosition);
        _dragged = FindDragTarget(direction);
        // A scroll that happens to start sideways is still a scroll.
        if (!_dragged) _dragged = FindDragTarget({direction.y, direction.x});
        if (!_dragged) return;

        event.isDragging = true;
        if (_clicked != _dragged) _clicked = {};
        if (_pressed != _dragged) Send(std::exchange(_pressed, {}), &PressListener::PointerUp);
        Send(_dragged, &DragListener::DragBegan);
    }

    // The click is decided before any callback runs, since `PointerUp` may change what lies under
    // the pointer. `isDragging` stays true until after `DragEnded`, so listeners can tell this
    // release from a plain one.
    void Release() {
        event.isPressed = false;
        const bool isClick = _clicked == NearestWith<ClickListener>(event.hit.object);
        Send(std::exchange(_pressed, {}), &PressListener::PointerUp);
        if (isClick) Send(_clicked, &ClickListener::PointerClicked);
        Send(std::exchange(_dragged, {}), &DragListener::DragEnded);
        event.isDragging = false;
    }

    std::vector<Ref<Object>> _hovered;
    Ref<Object> _pressed;
    Ref<Object> _clicked;
    Ref<Object> _dragged;
};

std::map<int, Pointer> pointers;
bool isMouseEnabled = true;

void UpdatePointers() {
    Pointer& mouse = pointers[PointerEvents::MOUSE];
    const ScreenSize screen = Device::GetScreenSize();
    const Vec2 position = Input::MousePosition();
    mouse.nextPressed = isMouseEnabled && Input::IsHeld(MouseButton::Primary);
    // Last frame's state counts too, so a drag that leaves the screen is followed up to and
    // including its release. The same holds when the mouse is switched off while pressed: it is
    // released here, and points at nothing from the next frame.
    const bool isEngaged = mouse.nextPressed || mouse.event.isPressed;
    const bool isOnScreen = isMouseEnabled && Rect{{}, {screen.width, screen.height}}.Contains(position);
    mouse.nextProbe = isOnScreen || isEngaged ? PointerProbe::AtScreen(position) : PointerProbe{};

    for (auto& [id, pointer] : pointers) {
        // With the mouse on, only the mouse gets the wheel; with it off, every other pointer does.
        const bool hasWheel = isMouseEnabled == (id == PointerEvents::MOUSE);
        pointer.event.wheelNotches = hasWheel ? Input::WheelNotches() : Vec2();
        pointer.Update();
    }
}

const FrameHook SEND_POINTER_EVENTS(FramePhase::Pointer, UpdatePointers);
const FrameHook FORGET_POINTERS(FramePhase::Shutdown, [] {
    pointers.clear();
    isMouseEnabled = true;
});

}  // namespace

// An id not seen before adds a pointer. `std::map` never moves its elements, so the reference
// outlasts later additions, until shutdown.
const PointerEvent& PointerEvents::Current(int pointerId) {
    return pointers[pointerId].event;
}

void PointerEvents::SetRay(int pointerId, std::optional<Ray> ray, bool pressed) {
    Pointer& pointer = pointers[pointerId];
    pointer.event.pointerId = pointerId;
    pointer.nextProbe = {.ray = ray};
    pointer.nextPressed = pressed;
}

void PointerEvents::SetMouseEnabled(bool enabled) {
    isMouseEnabled = enabled;
}

}  // namespace Velquor
