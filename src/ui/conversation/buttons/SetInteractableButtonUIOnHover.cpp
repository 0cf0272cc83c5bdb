/*
 * Forwards the pointer's enter and exit from the `HoverEventHandler` to the target buttons.
 * `FirstFrame` sends them a false, so they begin switched off, unless frozen, until the pointer
 * comes in.
 */
#include "ui/conversation/buttons/SetInteractableButtonUIOnHover.h"

#include "ui/common/buttons/HoverEventHandler.h"
#include "ui/conversation/buttons/ConversationButtonUI.h"

namespace Velquor {

VQ_REGISTER(SetInteractableButtonUIOnHover);

void SetInteractableButtonUIOnHover::Describe(Fields& fields) {
    VQ_REQUIRED(fields, targetButtonUIs);
}

void SetInteractableButtonUIOnHover::Created() {
    const Ref<HoverEventHandler> hover = Find<HoverEventHandler>();
    if (!hover) throw std::runtime_error("SetInteractableButtonUIOnHover is missing components");
    Listen(hover->OnPointerEnterEvent, [this] { SetHovered(true); });
    Listen(hover->OnPointerExitEvent, [this] { SetHovered(false); });
}

void SetInteractableButtonUIOnHover::SetHovered(bool isHovered) {
    // A locked or hinting button records the hover but keeps its interactable state.
    for (const Ref<ConversationButtonUI>& button : targetButtonUIs) button->SetInteractableHovered(isHovered);
}

}  // namespace Velquor
