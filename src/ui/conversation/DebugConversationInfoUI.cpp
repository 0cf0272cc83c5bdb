#include "ui/conversation/DebugConversationInfoUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "conversation/ConversationController.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"

namespace Velquor {

VQ_REGISTER(DebugConversationInfoUI);

void DebugConversationInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, alphaGroup, textField);
    fields.SetMissingText("DebugConversationInfoUI could not find required components");
}

void DebugConversationInfoUI::Created() {
    Hide();
    _conversation = FindInParents<ConversationController>();
    if (_conversation)
        Listen(_conversation->OnConversationStarted, &DebugConversationInfoUI::HandleConversationStarted);
}

void DebugConversationInfoUI::HandleConversationStarted() {
    if (GameManager::Instance->PreferencesManager->GetShowFps() <= DisplayedStats::None) return Hide();
    SetText(fmt::format("Conversation: {} | Character: #{}", _conversation->GetCurrentConversationUuid().value_or(""),
                        _conversation->GetCharacterDto().Id));
    Show();
}

void DebugConversationInfoUI::SetText(std::string text) {
    textField->SetText(std::move(text));
}

void DebugConversationInfoUI::Show() {
    alphaGroup->SetAlpha(1);
}

void DebugConversationInfoUI::Hide() {
    alphaGroup->SetAlpha(0);
}

}  // namespace Velquor
