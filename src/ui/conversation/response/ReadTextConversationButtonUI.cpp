#include "ui/conversation/response/ReadTextConversationButtonUI.h"

#include "conversation/ConversationController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "ui/conversation/buttons/ConversationButtonUI.h"

namespace Velquor {

void ReadTextConversationButtonUI::Created() {
    ReadTextButtonUI::Created();
    _conversationButton = RequireComponent(Find<ConversationButtonUI>());
    _activeConversation = RequireComponent(FindInParents<ConversationController>());
    Listen(_activeConversation->SpeechDetectionController->OnPushToTalkStarted, &ReadTextButtonUI::StopIfPlaying);
    Listen(_activeConversation->OnSpeakInConversationLoadingChanged, [this](bool loading) {
        StopIfPlaying();
        if (loading) _timesPlayed = 0;
    });
}

void ReadTextConversationButtonUI::OnButtonClickedFollowUp() {
    _conversationButton->SetInteractable(true);
    _conversationButton->SetInteractableLocked(true);
}

void ReadTextConversationButtonUI::OnHandleSpeechPlaybackFinishedFollowUp() {
    _conversationButton->SetInteractableLocked(false);
}

}  // namespace Velquor
