#pragma once

// Multicast events, for the main thread.
//
//   Event<int> OnScoreChanged;                    or `static inline Event<int> ...`
//   OnScoreChanged.Raise(12);
//   Listen(other->OnScoreChanged, &Panel::Show);  in any `Owner`; a lambda works too
//
// Handlers run in the order of subscription and take all of the event's arguments or none. One that is added during a
// raise misses that raise; one that is removed is not called any more. An exception ends only its handler.

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/flow/Lifetime.h"

namespace Velquor {

/// Names one handler of one event. Dropping it changes nothing.
class Subscription {
public:
    /// Harmless when the subscription has ended or never began.
    void End();

private:
    friend class EventBase;

    struct Handler {
        LifeHandle owner;
        std::function<void(const void*)> call;
    };

    std::weak_ptr<Handler> _handler;
};

class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Removes all of one owner's handlers.
    void Unsubscribe(const Lifetime& owner);
    void Clear();
    bool HasListeners() const;

protected:
    Subscription Add(LifeHandle owner, std::function<void(const void*)> call);
    void Call(const void* arguments) const;

private:
    using Handlers = std::vector<std::shared_ptr<Subscription::Handler>>;

    /// Replaced, never changed, so that a raise can go on with the list that it began with.
    std::shared_ptr<const Handlers> _handlers;
};

template <class... Args>
class Event : public EventBase {
public:
    void Raise(const Args&... args) const {
        const Arguments arguments(args...);
        Call(&arguments);
    }

    template <class Handler>
    Subscription Subscribe(const Lifetime& owner, Handler handler) {
        return Add(owner.Handle(), [handler = std::move(handler)](const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, const Args&...>) {
                std::apply(handler, *static_cast<const Arguments*>(arguments));
            } else {
                handler();
            }
        });
    }

private:
    using Arguments = std::tuple<const Args&...>;
};

}  // namespace Velquor
