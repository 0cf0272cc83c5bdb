/*
 * Passes a controller's decision on to the visuals registered at that moment, and ties subclasses
 * to the active conversation through `Bind` and `Reset`.
 */
#include "onboarding/tutorial/controllers/BaseTutorialHintController.h"

#include "conversation/ConversationController.h"
#include "conversation/ConversationManager.h"
#include "onboarding/tutorial/hints/TutorialHintUI.h"

namespace Velquor {

std::vector<Ref<TutorialHintUI>> BaseTutorialHintController::GetTutorialUIs() const {
    return tutorialHintsManager->GetRegisteredTutorialUIsForType(GetTutorialType());
}

void BaseTutorialHintController::Show(bool playSound) {
    for (const Ref<TutorialHintUI>& visual : GetTutorialUIs()) visual->Show(playSound);
    isShown = true;
}

void BaseTutorialHintController::Hide() {
    for (const Ref<TutorialHintUI>& visual : GetTutorialUIs()) visual->Hide();
    isShown = false;
}

void BaseTutorialHintController::WatchConversations() {
    Listen(ConversationManager::OnActiveConversationChanged, [this](Ref<ConversationController> conversation) {
        // Comes before the null check, so the old subscriptions also end when no conversation
        // follows.
        LeaveConversation();
        if (!conversation) return;
        Follow(conversation->OnConversationEnded, &BaseTutorialHintController::LeaveConversation);
        Bind(*conversation);
    });
}

// Runs when a conversation ends and again when the active one changes, so a `Reset` override must
// bear being called twice in a row.
void BaseTutorialHintController::LeaveConversation() {
    for (Subscription& subscription : std::exchange(_followed, {})) subscription.End();
    Reset();
}

}  // namespace Velquor
