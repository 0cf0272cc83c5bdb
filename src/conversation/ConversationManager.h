#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ConversationController;

class ConversationManager : public Component {
public:
    static inline Event<Ref<ConversationController>> OnActiveConversationChanged;

    Ref<ConversationController> ActiveConversation;
};

}  // namespace Velquor
