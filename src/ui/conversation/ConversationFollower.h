#pragma once

#include "ui/conversation/ActiveConversationBinding.h"

namespace Velquor {

/// A part of the interface that follows whichever conversation is active, and so need not lie below one.
class ConversationFollower : public Component {
protected:
    /// Call once, from `Created`. It binds to a conversation that is active already.
    void FollowActiveConversation() {
        _binding.Start([this](ConversationController& conversation) { Bind(conversation); });
    }
    /// Like `Listen`, but only until `StopFollowing` or the next conversation.
    template <class Source, class Handler>
    void Follow(Source& event, Handler handler) {
        _binding.Follow(event, std::move(handler));
    }
    void StopFollowing() { _binding.Release(); }

private:
    virtual void Bind(ConversationController& conversation) = 0;

    ActiveConversationBinding _binding{*this};

protected:
    const Ref<ConversationController>& _activeConversation = _binding.Conversation();
};

}  // namespace Velquor
