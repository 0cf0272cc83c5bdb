/*
 * Ties the reading to the active conversation: push-to-talk and changes of the loading state stop
 * it, and the conversation button is locked while a reading is under way.
 */
#include "ui/conversation/response/ReadTextConversationButtonUI.h"

#include "conversation/ConversationController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "ui/conversation/buttons/ConversationButtonUI.h"

namespace Velquor {

void ReadTextConversationButtonUI::Created() {
    ReadTextButtonUI::Created();
    _conversationButton = RequireComponent(Find<ConversationButtonUI>());
    _binding.Start([this](ConversationController& conversation) { Bind(conversation); });
}

void ReadTextConversationButtonUI::Bind(ConversationController& conversation) {
    _binding.Follow(conversation.SpeechDetectionController->OnPushToTalkStarted, [this] { StopIfPlaying(); });
    // Both the start and the end of loading stop the voice, but only the start resets the count,
    // so the next reading is again a first one.
    _binding.Follow(conversation.OnSpeakInConversationLoadingChanged, [this](bool loading) {
        StopIfPlaying();
        if (loading) _timesPlayed = 0;
    });
}

// Runs once a reading has started. The lock stays on until the playback-finished hook lifts it.
void ReadTextConversationButtonUI::OnButtonClickedFollowUp() {
    _conversationButton->SetInteractable(true);
    _conversationButton->SetInteractableLocked(true);
}

void ReadTextConversationButtonUI::OnHandleSpeechPlaybackFinishedFollowUp() {
    _conversationButton->SetInteractableLocked(false);
}

}  // namespace Velquor
