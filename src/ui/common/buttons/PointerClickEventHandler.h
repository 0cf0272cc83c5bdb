#pragma once

#include "engine/Engine.h"
#include "engine/input/PointerEvents.h"

namespace Velquor {

/// Relays clicks on its object, which needs no button and no picture.
class PointerClickEventHandler : public Component, public ClickListener {
public:
    Event<PointerEvent> OnPointerClickEvent;

    void PointerClicked(const PointerEvent& event) override { OnPointerClickEvent.Raise(event); }
};

}  // namespace Velquor
