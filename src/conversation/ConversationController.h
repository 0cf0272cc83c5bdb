#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ConversationController : public Component {
public:
    Event<bool> OnStartConversationLoadingChanged;
    Event<bool> OnSpeakInConversationLoadingChanged;
};

}  // namespace Velquor
