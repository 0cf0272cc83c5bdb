#pragma once

#include "engine/flow/Event.h"
#include "engine/flow/Ref.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"

namespace Velquor {

class Object;

/// Something that acts over time: a component, a game state, or a plain helper held by one of those. What it starts
/// through these members ends with it, so their callbacks may capture `this`.
class Owner : public Lifetime {
public:
    /// The handler is a lambda or a member function, and takes all of the event's arguments or none.
    template <class... Args, class Handler>
    Subscription Listen(Event<Args...>& event, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return event.Subscribe(*this, BindToThis(handler));
        } else {
            return event.Subscribe(*this, std::move(handler));
        }
    }
    /// Removes all of this owner's handlers from the event.
    void StopListening(EventBase& event) { event.Unsubscribe(*this); }

    /// Runs the action on the main thread in a later frame. Callable from any thread while this object exists.
    void Post(std::function<void()> action) const;

    /// Tweens a property (`Prop::...`) from the value that it has when the tween starts.
    template <class T, class Property>
    Tween Animate(Ref<T> target, Property, decltype(Property::Get(std::declval<T&>())) to, float duration) {
        return Tween::Start(Handle(), (*target).Handle(), duration, [target, to]() -> Tween::Step {
            return [target, to, from = Property::Get(*target)](float t) { Property::Set(*target, Blend(from, to, t)); };
        });
    }

    template <class T, class Setter>
    Tween AnimateValue(T from, std::type_identity_t<T> to, float duration, Setter set) {
        return AnimateCurrent([from] { return from; }, to, duration, std::move(set));
    }

    /// Reads the start value through `get` when the tween starts.
    template <class Getter, class Setter>
    Tween AnimateCurrent(Getter get, std::decay_t<std::invoke_result_t<Getter&>> to, float duration, Setter set) {
        return Tween::Start(Handle(), Handle(), duration, [get, to, set]() -> Tween::Step {
            return [from = get(), to, set](float t) mutable { set(Blend(from, to, t)); };
        });
    }

    /// Turns about the object's own axes, also by a full turn or more. Concurrent turns add up.
    Tween AnimateRotationBy(Ref<Object> target, Vec3 degrees, float duration);
    Tween AnimateLookAt(Ref<Object> target, Vec3 worldPoint, float duration);
    /// Runs on unscaled time.
    Tween AnimateTimeScale(float to, float duration);
    Tween ShakePosition(Ref<Object> target, const Shake& shake);
    Tween ShakeRotation(Ref<Object> target, const Shake& shake);
    Tween ShakeScale(Ref<Object> target, const Shake& shake);

    Sequence NewSequence() { return Sequence::Start(Handle()); }
    /// Calls back after some game time, unless the returned tween is killed first.
    Tween After(float seconds, std::function<void()> callback);

private:
    template <class Method, class Self>
    auto BindToThis(Method Self::* method) {
        return [self = static_cast<Self*>(this), method](const auto&... args)
            requires std::is_invocable_v<decltype(method), Self*, decltype(args)...>
        { (self->*method)(args...); };
    }
};

}  // namespace Velquor
