/*
 * Keeps the reference to the running conversation, announces a new one to listeners, and declares
 * the templates, of which all but `ChooseCharacterTemplate` are required.
 */
#include "conversation/ConversationManager.h"

#include "conversation/ConversationController.h"

namespace Velquor {

VQ_REGISTER(ConversationManager);

void ConversationManager::Describe(Fields& fields) {
    VQ_REQUIRED(fields, ConversationTemplate, SessionSummaryTemplate, ChooseMissionTemplate,
                ChooseableCharacterTemplate);
    VQ_FIELDS(fields, ChooseCharacterTemplate);
    fields.SetMissingText("ConversationManager cannot find required components");
}

void ConversationManager::SetActiveConversation(Ref<ConversationController> conversationController) {
    // Stored before the event, so that listeners who look the conversation up here find the new
    // one.
    ActiveConversation = conversationController;
    OnActiveConversationChanged.Raise(conversationController);
}

std::optional<std::string> ConversationManager::GetActiveConversationUuid() const {
    return ActiveConversation ? ActiveConversation->GetCurrentConversationUuid() : "";
}

}  // namespace Velquor
