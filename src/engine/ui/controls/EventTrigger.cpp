/*
 * Forwards pointer callbacks to listeners while it is interactable; otherwise it drops them and
 * declines drags, whichever way they go.
 */
#include "engine/ui/controls/EventTrigger.h"

namespace Velquor {

VQ_REGISTER(EventTrigger);

bool EventTrigger::WantsDrag(Vec2 direction) const {
    return interactable && (OnBeginDrag.HasListeners() || OnDrag.HasListeners() || OnEndDrag.HasListeners());
}

void EventTrigger::Describe(Fields& fields) {
    VQ_FIELDS(fields, interactable);
}

void EventTrigger::Pass(const Event<PointerEvent>& listeners, const PointerEvent& event) const {
    if (interactable) listeners.Raise(event);
}

}  // namespace Velquor
