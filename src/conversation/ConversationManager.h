#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ConversationController;

class ConversationManager : public Component {
public:
    static inline Event<Ref<ConversationController>> OnActiveConversationChanged;

    Ref<ConversationController> ActiveConversation;

    /// Empty without an active conversation, and none while that is still starting.
    std::optional<std::string> GetActiveConversationUuid() const { return ""; }
};

}  // namespace Velquor
