#pragma once

// Turns the mouse, and the rays of tracked hands, into events for components. They come before `Update`, on the main
// thread. A component takes part by also deriving from the listeners that it needs:
//
//   class Card : public Component, public ClickListener {
//       void PointerClicked(const PointerEvent& event) override;
//   };
//
// An event goes to the topmost object under the pointer, or to its nearest ancestor with a running listener of that
// kind. On a canvas, a listener's own rectangle takes hits even when nothing is drawn there.

#include "engine/flow/Event.h"
#include "engine/input/Raycaster.h"

namespace Velquor {

/// The state of one pointer. Positions are pixels from the bottom left; for a hand they are where its hit is seen.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    /// Since the previous frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// The press's place in a quick row of presses at one spot: 2 for a double click's second.
    int clicks = 1;
    /// Turned in this frame: x to the right, y away from the user.
    Vec2 wheelNotches;
    bool isPressed = false;
    bool isDragging = false;
    PointerProbe probe;
    /// The topmost hit now, and when the press began. Without one the object is empty.
    PointerHit hit;
    PointerHit pressHit;
};

class PointerListener {
public:
    virtual ~PointerListener() = default;

    /// How far the area that takes hits lies inside the rectangle. Negative values enlarge it.
    virtual Insets HitPadding() const { return {}; }
};

/// Unlike the other events, these reach every ancestor of the object under the pointer.
class HoverListener : public virtual PointerListener {
public:
    virtual void PointerEntered(const PointerEvent& event) {}
    virtual void PointerExited(const PointerEvent& event) {}
};

class PressListener : public virtual PointerListener {
public:
    virtual void PointerDown(const PointerEvent& event) {}
    /// Wherever the pointer is by then. It comes early when another object starts to be dragged.
    virtual void PointerUp(const PointerEvent& event) {}
};

class ClickListener : public virtual PointerListener {
public:
    /// After `PointerUp`, when press and release were both over this object and no other was dragged.
    virtual void PointerClicked(const PointerEvent& event) = 0;
};

class DragListener : public virtual PointerListener {
public:
    /// A press on or below this object, which may yet become a drag.
    virtual void DragPrepared(const PointerEvent& event) {}
    /// False leaves a drag in this direction to an ancestor that wants it, if there is one.
    virtual bool WantsDrag(Vec2 direction) const { return true; }
    virtual void DragBegan(const PointerEvent& event) {}
    virtual void Dragged(const PointerEvent& event) {}
    virtual void DragEnded(const PointerEvent& event) {}
};

class WheelListener : public virtual PointerListener {
public:
    /// False leaves these notches to an ancestor that wants them, if there is one.
    virtual bool WantsWheel(Vec2 notches) const { return true; }
    virtual void WheelTurned(const PointerEvent& event) = 0;
};

namespace PointerEvents {

constexpr int MOUSE = 0;

/// Every press, wherever it lands, before its listeners hear of it.
inline Event<PointerEvent> OnPressed;

/// A pointer as it is now. Listeners are handed this same object, which keeps following the pointer.
const PointerEvent& Current(int pointerId = MOUSE);

/// Aims a further pointer, such as a hand, from the next frame on. Without a ray it points at nothing.
void SetRay(int pointerId, std::optional<Ray> ray, bool pressed);
/// Off while the mouse steers another pointer, which then gets its wheel.
void SetMouseEnabled(bool enabled);

}  // namespace PointerEvents
}  // namespace Velquor
