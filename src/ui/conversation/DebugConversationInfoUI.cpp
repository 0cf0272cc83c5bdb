/*
 * Fills and shows a line of debugging text when the conversation above it starts, and hides it if
 * the statistics are off or no conversation is active. Visibility is only the group's alpha, so
 * the object stays active and goes on listening.
 */
#include "ui/conversation/DebugConversationInfoUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "conversation/ConversationController.h"
#include "conversation/ConversationManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"

namespace Velquor {

VQ_REGISTER(DebugConversationInfoUI);

void DebugConversationInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, alphaGroup, textField);
    fields.SetMissingText("DebugConversationInfoUI could not find required components");
}

void DebugConversationInfoUI::Created() {
    // Hidden from the outset, so the template's text is not seen before a start. Outside a
    // conversation nothing is listened to, and it stays hidden until someone calls `Show`.
    Hide();
    if (const Ref<ConversationController> conversation = FindInParents<ConversationController>())
        Listen(conversation->OnConversationStarted, &DebugConversationInfoUI::HandleConversationStarted);
}

void DebugConversationInfoUI::HandleConversationStarted() {
    const GameManager& game = *GameManager::Instance;
    const Ref<ConversationController> active = game.ConversationManager->ActiveConversation;
    // The setting is read only here, at the start. Switching the statistics on or off later takes
    // effect with the next start.
    if (game.PreferencesManager->GetShowFps() <= DisplayedStats::None || !active) return Hide();
    // A conversation that has no identifier yet leaves that place empty, as in "Conversation:  |
    // Character: #12".
    SetText(fmt::format("Conversation: {} | Character: #{}", active->GetCurrentConversationUuid().value_or(""),
                        active->GetCharacterDto().Id));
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
