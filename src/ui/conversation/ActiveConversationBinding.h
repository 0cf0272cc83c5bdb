#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ConversationController;

/// Keeps a part of the interface bound to whichever conversation is active, so that it need not lie below one. Its
/// holder starts it once, from `Created`. Every subscription belongs to the holder, and what was bound to one
/// conversation ends when the next is announced.
class ActiveConversationBinding {
public:
    using Binder = std::function<void(ConversationController&)>;

    explicit ActiveConversationBinding(Owner& holder) : _holder(holder) {}
    ActiveConversationBinding(const ActiveConversationBinding&) = delete;
    ActiveConversationBinding& operator=(const ActiveConversationBinding&) = delete;

    /// Binds at once to a conversation that is active already.
    void Start(Binder bind);
    /// The holder's `Listen`, but only until `Release` or the next conversation.
    template <class... Args, class Handler>
    void Follow(Event<Args...>& event, Handler handler) {
        _followed.push_back(_holder.Listen(event, std::move(handler)));
    }
    void Release();

    /// Empty while no conversation is active.
    const Ref<ConversationController>& Conversation() const { return _conversation; }

private:
    void Bind(Ref<ConversationController> conversation);

    Owner& _holder;
    Binder _bind;
    Ref<ConversationController> _conversation;
    std::vector<Subscription> _followed;
};

}  // namespace Velquor
