/*
 * Keeps a component bound to the active conversation. Each change goes through one handler, which
 * drops the subscriptions made for the last conversation before it binds the next.
 */
#include "ui/conversation/ConversationFollower.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "conversation/ConversationManager.h"

namespace Velquor {

void ConversationFollower::FollowActiveConversation() {
    // Listening covers later changes; the direct call below covers the conversation that is active
    // at this moment, which may be none.
    Listen(ConversationManager::OnActiveConversationChanged, &ConversationFollower::HandleActiveConversationChanged);
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->ConversationManager)
        HandleActiveConversationChanged(game->ConversationManager->ActiveConversation);
}

void ConversationFollower::StopFollowing() {
    for (Subscription& subscription : _followed) subscription.End();
    _followed.clear();
}

// `StopFollowing` must come first, since it ends everything in the list, including whatever `Bind`
// adds. When no conversation is active, nothing is bound.
void ConversationFollower::HandleActiveConversationChanged(Ref<ConversationController> conversation) {
    StopFollowing();
    _activeConversation = conversation;
    if (conversation) Bind(*conversation);
}

}  // namespace Velquor
