#pragma once

#include "engine/Engine.h"
#include "records/conversation/Conversation.h"

namespace Velquor {

class ConversationController : public Component {
public:
    Event<bool> OnStartConversationLoadingChanged;
    Event<bool> OnSpeakInConversationLoadingChanged;
    Event<ConversationMissionGameInfoDto> OnMissionUpdated;
    Event<std::set<std::string>> OnContextEntitiesChanged;

    bool IsConversationFinishing() const { return false; }
    void RequestGoodbyeFromCharacter() {}
};

}  // namespace Velquor
