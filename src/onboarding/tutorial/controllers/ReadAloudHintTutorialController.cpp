/*
 * Connects the suggestions panel and its read button to the delayed hint. One press stops new
 * waits from starting until the conversation is reset.
 */
#include "onboarding/tutorial/controllers/ReadAloudHintTutorialController.h"

#include "conversation/ConversationController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "ui/conversation/suggestions/ReadSuggestionButtonUI.h"
#include "ui/conversation/suggestions/SuggestionsUI.h"

namespace Velquor {

void ReadAloudHintTutorialController::Bind(ConversationController& conversation) {
    FollowTalking(conversation);
    Follow(conversation.SpeechDetectionController->OnSpeechDetectionStarted, [this] { _interruptedByTalking = false; });
    Follow(ReadSuggestionButtonUI::OnReadSuggestionButtonPressed, [this] { _wasButtonPressed = true; });
    Follow(conversation.FindInChildren<SuggestionsUI>()->OnSuggestionsUIVisibilityChanged, [this](bool visible) {
        // Must come first, because the delay depends on the updated count.
        SetPanelVisible(visible);
        if (visible && !_wasButtonPressed) ShowAfterDelay();
    });
}

}  // namespace Velquor
