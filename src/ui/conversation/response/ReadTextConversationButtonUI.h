#pragma once

#include "ui/conversation/ActiveConversationBinding.h"
#include "ui/conversation/response/ReadTextButtonUI.h"

namespace Velquor {

class ConversationButtonUI;

/// A read-aloud button of the active conversation. It falls silent when the learner talks, and counts afresh in each
/// turn.
class ReadTextConversationButtonUI : public ReadTextButtonUI {
private:
    void Created() override;
    void Bind(ConversationController& conversation);
    void OnButtonClickedFollowUp() override;
    void OnHandleSpeechPlaybackFinishedFollowUp() override;

    Ref<ConversationButtonUI> _conversationButton;
    ActiveConversationBinding _binding{*this};

protected:
    /// Empty while no conversation is active.
    const Ref<ConversationController>& _activeConversation = _binding.Conversation();
};

}  // namespace Velquor
