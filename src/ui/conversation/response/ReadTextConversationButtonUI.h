#pragma once

#include "ui/conversation/response/ReadTextButtonUI.h"

namespace Velquor {

class ConversationButtonUI;
class ConversationController;

/// A read-aloud button below a conversation. It falls silent when the learner talks, and counts afresh in each turn.
class ReadTextConversationButtonUI : public ReadTextButtonUI {
protected:
    Ref<ConversationController> _activeConversation;

private:
    void Created() override;
    void OnButtonClickedFollowUp() override;
    void OnHandleSpeechPlaybackFinishedFollowUp() override;

    Ref<ConversationButtonUI> _conversationButton;
};

}  // namespace Velquor
