/*
 * Highlights a conversation button through its hover state and its own hint state. A flag pairs
 * the calls, so a repeated Show or Hide doesn't touch the button again.
 */
#include "onboarding/tutorial/hints/ConversationButtonHighlightHint.h"

#include "ui/conversation/buttons/ConversationButtonUI.h"

namespace Velquor {

VQ_REGISTER(ConversationButtonHighlightHint);

void ConversationButtonHighlightHint::Describe(Fields& fields) {
    VQ_REQUIRED(fields, conversationButtonUI);
}

void ConversationButtonHighlightHint::Show() {
    if (std::exchange(_highlightHintActive, true)) return;
    conversationButtonUI->SetInteractableHovered(true);
    conversationButtonUI->SetHintActive(true);
}

void ConversationButtonHighlightHint::Hide() {
    // A Hide without an earlier Show must leave the button's state alone.
    if (!std::exchange(_highlightHintActive, false)) return;
    conversationButtonUI->SetHintActive(false);
    conversationButtonUI->SetInteractable(conversationButtonUI->IsInteractableHovered());
}

}  // namespace Velquor
