#pragma once

#include <concepts>
#include <stdexcept>
#include <typeinfo>

#include "engine/flow/Lifetime.h"

namespace Velquor {

struct EmptyReference : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);

/// A weak reference. It reads as empty once its target is destroyed, and throws `EmptyReference` when used while
/// empty. It may be copied on any thread, but is followed only on the main thread. `T` may be incomplete.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    /// For an interface that `owner` implements.
    Ref(T* target, LifeHandle owner) : _target(target), _life(owner) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _life(target ? target->Handle() : LifeHandle{}) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Handle()) {}

    /// The target or null, for use within one call.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    LifeHandle Handle() const { return _life; }

    explicit operator bool() const { return _life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowEmptyReference(typeid(T*));
        return _target;
    }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Get());
        return cast ? Ref<U>(cast, _life) : Ref<U>();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    LifeHandle _life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Velquor
