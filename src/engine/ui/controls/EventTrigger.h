/*
 * Turns the engine's virtual pointer callbacks into events that other code can listen to without
 * deriving a class. Each callback hands its own event to Pass, which raises it only while the
 * trigger is interactable. Drags differ in that WantsDrag must first agree to take them.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/input/PointerEvents.h"

namespace Velquor {

/// Offers its object's pointer events to others. It takes drags only while someone listens to them, so that a list
/// around it still scrolls.
class EventTrigger : public Component,
                     public HoverListener,
                     public PressListener,
                     public ClickListener,
                     public DragListener {
public:
    Event<PointerEvent> OnEnter;
    Event<PointerEvent> OnExit;
    Event<PointerEvent> OnDown;
    Event<PointerEvent> OnUp;
    Event<PointerEvent> OnClick;
    Event<PointerEvent> OnBeginDrag;
    Event<PointerEvent> OnDrag;
    Event<PointerEvent> OnEndDrag;

    bool IsInteractable() const { return interactable; }
    // Works from the next callback on and makes up for nothing: switched off between press and
    // release, the trigger has raised OnDown but raises no OnUp.
    void SetInteractable(bool value) { interactable = value; }

    void PointerEntered(const PointerEvent& event) override { Pass(OnEnter, event); }
    void PointerExited(const PointerEvent& event) override { Pass(OnExit, event); }
    void PointerDown(const PointerEvent& event) override { Pass(OnDown, event); }
    void PointerUp(const PointerEvent& event) override { Pass(OnUp, event); }
    void PointerClicked(const PointerEvent& event) override { Pass(OnClick, event); }
    bool WantsDrag(Vec2 direction) const override;
    void DragBegan(const PointerEvent& event) override { Pass(OnBeginDrag, event); }
    void Dragged(const PointerEvent& event) override { Pass(OnDrag, event); }
    void DragEnded(const PointerEvent& event) override { Pass(OnEndDrag, event); }

private:
    void Describe(Fields& fields) override;

    // The one gate between callbacks and listeners; a new callback should go through it to respect
    // the flag.
    void Pass(const Event<PointerEvent>& listeners, const PointerEvent& event) const;

    bool interactable = true;
};

}  // namespace Velquor
