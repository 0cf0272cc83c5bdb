/*
 * Keeps each event's handlers in a shared list that is copied to add one. Ending a handler empties
 * its owner but leaves it in the list, and the next Add sweeps it out. List copies share the
 * handler objects, so an ending also reaches a raise that is under way.
 */
#include "engine/flow/Event.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Velquor {

void Subscription::End() {
    if (const auto handler = _handler.lock()) handler->owner = {};
}

void EventBase::Unsubscribe(const Lifetime& owner) {
    if (!_handlers) return;
    for (const auto& handler : *_handlers) {
        if (handler->owner == owner.Handle()) handler->owner = {};
    }
}

void EventBase::Clear() {
    if (!_handlers) return;
    // Dropping the list alone would not stop a raise that still holds it.
    for (const auto& handler : *_handlers) handler->owner = {};
    _handlers.reset();
}

bool EventBase::HasListeners() const {
    return _handlers && std::ranges::any_of(*_handlers, [](const auto& handler) { return handler->owner.IsAlive(); });
}

Subscription EventBase::Add(LifeHandle owner, std::function<void(const void*)> call) {
    auto handlers = _handlers ? std::make_shared<Handlers>(*_handlers) : std::make_shared<Handlers>();
    std::erase_if(*handlers, [](const auto& handler) { return !handler->owner.IsAlive(); });

    Subscription subscription;
    subscription._handler = handlers->emplace_back(std::make_shared<Subscription::Handler>(owner, std::move(call)));
    _handlers = std::move(handlers);
    return subscription;
}

void EventBase::Call(const void* arguments) const {
    // A handler may destroy the event itself.
    const auto handlers = _handlers;
    if (!handlers) return;
    for (const auto& handler : *handlers) {
        // Checked right before the call, because an earlier handler may have ended this one.
        if (handler->owner.IsAlive()) Guarded([&] { handler->call(arguments); });
    }
}

}  // namespace Velquor
