/*
 * Runs the holder's binder for the active conversation, now and after each announced change. What
 * the binder follows is collected in one list, which is emptied before the next conversation is
 * bound.
 */
#include "ui/conversation/ActiveConversationBinding.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "conversation/ConversationManager.h"

namespace Velquor {

void ActiveConversationBinding::Start(Binder bind) {
    _bind = std::move(bind);
    // The event tells only of later changes, so a conversation that is active already is bound by
    // hand below. The binder is stored first because both ways call it.
    _holder.Listen(ConversationManager::OnActiveConversationChanged,
                   [this](Ref<ConversationController> conversation) { Bind(conversation); });
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->ConversationManager) Bind(game->ConversationManager->ActiveConversation);
}

void ActiveConversationBinding::Release() {
    for (Subscription& subscription : _followed) subscription.End();
    _followed.clear();
}

// The old subscriptions end before the binder adds new ones, or they would end together. The
// conversation is stored before the call, so the binder can already read it; an empty one only
// clears.
void ActiveConversationBinding::Bind(Ref<ConversationController> conversation) {
    Release();
    _conversation = conversation;
    if (conversation) _bind(*conversation);
}

}  // namespace Velquor
