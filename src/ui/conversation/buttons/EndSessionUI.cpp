/*
 * Fades the button in once the followed conversation has finished preparing and the recognized
 * speech is not focused, and out when the conversation ends. The two conditions are kept as flags
 * and checked together after either one changes, so they may come in any order.
 */
#include "ui/conversation/buttons/EndSessionUI.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "services/AnalyticsManager.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"

namespace Velquor {

VQ_REGISTER(EndSessionUI);

void EndSessionUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, button);
}

void EndSessionUI::Created() {
    _fadeUI = Require<FadeUI>();
    Listen(button->OnButtonClicked, &EndSessionUI::Finish);
    Listen(RecognizedSpeechUI::OnFocusRecognizedSpeechChanged, [this](bool isFocused) {
        _isRecognizedSpeechFocused = isFocused;
        ShowIfReady();
    });
    FollowActiveConversation();
}

void EndSessionUI::Bind(ConversationController& conversation) {
    Follow(conversation.OnConversationPrepareFinish, [this] {
        _isReadyToFinish = true;
        ShowIfReady();
    });
    Follow(conversation.OnConversationEnded, &EndSessionUI::Hide);
}

void EndSessionUI::ShowIfReady() {
    // Gaining focus only holds back a showing that is still to come; a button that is already up
    // stays.
    if (_isReadyToFinish && !_isRecognizedSpeechFocused) Show();
}

void EndSessionUI::Show() {
    _fadeUI->AnimateIn();
}

void EndSessionUI::Hide() {
    _fadeUI->AnimateOut();
}

void EndSessionUI::Finish() {
    // Only the first click gets through, so a double click reports and finishes once.
    if (std::exchange(_finished, true)) return;
    GameManager::Instance->AnalyticsManager->TriggerVornFinishButtonClicked();
    _activeConversation->FinishConversation();
}

}  // namespace Velquor
