/*
 * Passes interactable changes on to the `ButtonUI` unless a lock or a hint holds them back; a
 * hover change takes the same way, but is recorded first.
 */
#include "ui/conversation/buttons/ConversationButtonUI.h"

#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(ConversationButtonUI);

void ConversationButtonUI::Created() {
    _isInteractable = Require<ButtonUI>()->IsInteractable();
}

void ConversationButtonUI::SetInteractable(bool newValue) {
    if (_isInteractableLocked || _isHintActive) return;
    _isInteractable = newValue;
    Require<ButtonUI>()->SetInteractable(newValue);
}

void ConversationButtonUI::SetInteractableHovered(bool isHovered) {
    _isInteractableHovered = isHovered;
    SetInteractable(isHovered);
}

}  // namespace Velquor
