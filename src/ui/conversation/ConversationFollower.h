#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ConversationController;

/// A part of the interface that follows whichever conversation is active, and so need not lie below one.
class ConversationFollower : public Component {
protected:
    /// Call once, from `Created`. It binds to a conversation that is active already.
    void FollowActiveConversation();
    /// Like `Listen`, but only until `StopFollowing` or the next conversation.
    template <class Source, class Handler>
    void Follow(Source& event, Handler handler) {
        _followed.push_back(Listen(event, std::move(handler)));
    }
    void StopFollowing();

    Ref<ConversationController> _activeConversation;

private:
    virtual void Bind(ConversationController& conversation) = 0;

    void HandleActiveConversationChanged(Ref<ConversationController> conversation);

    std::vector<Subscription> _followed;
};

}  // namespace Velquor
