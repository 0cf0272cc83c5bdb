#pragma once

#include "engine/Engine.h"
#include "engine/assets/LazyTemplate.h"

namespace Velquor {

class ConversationController;

/// Where the rest of the app finds the running conversation, and the templates that a session is made of.
class ConversationManager : public Component {
public:
    /// The conversation is initialised by then, and its start is under way. Nothing is raised when it goes.
    static inline Event<Ref<ConversationController>> OnActiveConversationChanged;

    LazyTemplate ConversationTemplate;
    LazyTemplate SessionSummaryTemplate;
    LazyTemplate ChooseMissionTemplate;
    LazyTemplate ChooseCharacterTemplate;
    LazyTemplate ChooseableCharacterTemplate;

    /// Empty before the first conversation and after each, so check it before every use.
    Ref<ConversationController> ActiveConversation;

    void SetActiveConversation(Ref<ConversationController> conversationController);
    /// Empty without an active conversation, and none while that is still starting.
    std::optional<std::string> GetActiveConversationUuid() const;

private:
    void Describe(Fields& fields) override;
};

}  // namespace Velquor
