/*
 * Compares the conversation above this component with each one announced as active, and shows the
 * group only while they are the same. The state is also set once on creation, so it does not wait
 * for an announcement.
 */
#include "ui/conversation/ConversationRevealUI.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "conversation/ConversationManager.h"
#include "engine/ui/CanvasGroup.h"

namespace Velquor {

VQ_REGISTER(ConversationRevealUI);

void ConversationRevealUI::Created() {
    _conversation = Require(FindInParents<ConversationController>());
    _alphaGroup = Require<CanvasGroup>();
    Listen(ConversationManager::OnActiveConversationChanged, &ConversationRevealUI::HandleActiveConversationChanged);
    const Ref<GameManager> game = GameManager::Instance;
    // Without a manager an empty conversation is passed, which does not match the required one, so
    // the group starts hidden.
    HandleActiveConversationChanged(game && game->ConversationManager ? game->ConversationManager->ActiveConversation
                                                                      : Ref<ConversationController>());
}

void ConversationRevealUI::HandleActiveConversationChanged(Ref<ConversationController> conversation) {
    SetRevealed(conversation == _conversation);
}

void ConversationRevealUI::SetRevealed(bool isRevealed) {
    _alphaGroup->SetAlpha(isRevealed ? 1 : 0);
    // Alpha alone only hides: a group at 0 that still blocked raycasts would catch touches meant
    // for what lies behind it.
    _alphaGroup->SetBlocksRaycasts(isRevealed);
}

}  // namespace Velquor
