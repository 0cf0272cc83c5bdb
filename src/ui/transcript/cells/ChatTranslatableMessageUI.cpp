/*
 * Adds a translation toggle to a chat message. The button raises a change, and the handler passes
 * it to the state display, stores it in the message, and then tells listeners and analytics.
 * Because the choice lives in the message data, a refresh can restore it from there. Each
 * lifecycle override runs its ChatMessageUI counterpart first.
 */
#include "ui/transcript/cells/ChatTranslatableMessageUI.h"

#include "app/GameManager.h"
#include "services/AnalyticsManager.h"
#include "ui/conversation/response/TranslateStateUI.h"
#include "ui/transcript/buttons/TranslateTextTranscriptButtonUI.h"

namespace Velquor {

void ChatTranslatableMessageUI::Describe(Fields& fields) {
    ChatMessageUI::Describe(fields);
    VQ_REQUIRED_AS(fields, "ChatTranslatableMessageUI is missing required references!", translateStateUI,
                   translateButtonUI, translateButtonReveal);
}

void ChatTranslatableMessageUI::Created() {
    ChatMessageUI::Created();
    Listen(translateButtonUI->OnTranslationActiveChanged, &ChatTranslatableMessageUI::HandleTranslationActiveChanged);
}

void ChatTranslatableMessageUI::Disabled() {
    ChatMessageUI::Disabled();
    translateButtonUI->StopWaiting();
}

void ChatTranslatableMessageUI::OnInitialize(const ChatCellContext& context) {
    ChatMessageUI::OnInitialize(context);
    // The button must have its message before UpdateTranslateButtonUI asks it to restore from that
    // message.
    translateButtonUI->SetMessage(_data, context.translationsCache);
    UpdateTranslateButtonUI();
}

// Uses the same condition as the reveal in UpdateTranslateButtonUI, so a button that is held back
// is not offered either.
std::vector<Ref<ChatRevealUI>> ChatTranslatableMessageUI::OfferedButtons() const {
    if (!ShouldShowTranslateButton()) return {};
    return {translateButtonReveal};
}

void ChatTranslatableMessageUI::UpdateTranslateButtonUI() {
    Reveal(translateButtonReveal, ShouldShowTranslateButton());
    translateButtonUI->RestoreFromMessage();
    translateStateUI->SetTranslationActive(_data->IsTranslationActive, true);
}

void ChatTranslatableMessageUI::HandleTranslationActiveChanged(bool active) {
    translateStateUI->SetTranslationActive(active, false);
    // Stored before the event is raised, so a listener that reads the row's message finds the new
    // state.
    _data->IsTranslationActive = active;
    OnTranslateMessageClicked.Raise(ChatRow(_data));

    AnalyticsManager& analytics = *GameManager::Instance->AnalyticsManager;
    if (active) {
        analytics.TriggerVornTranscriptMessageTranslationOn(EnumName(_data->Type));
    } else {
        analytics.TriggerVornTranscriptMessageTranslationOff(EnumName(_data->Type));
    }
}

}  // namespace Velquor
