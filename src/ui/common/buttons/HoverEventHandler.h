#pragma once

#include "engine/Engine.h"
#include "engine/input/PointerEvents.h"

namespace Velquor {

/// Relays a pointer's coming and going over its object.
class HoverEventHandler : public Component, public HoverListener {
public:
    Event<PointerEvent> OnPointerEnterEvent;
    Event<PointerEvent> OnPointerExitEvent;

    void PointerEntered(const PointerEvent& event) override { OnPointerEnterEvent.Raise(event); }
    void PointerExited(const PointerEvent& event) override { OnPointerExitEvent.Raise(event); }
};

}  // namespace Velquor
