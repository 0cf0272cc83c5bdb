#pragma once

// Tweens and sequences, for the main thread. An `Owner` makes them, and they end with it or with their target:
//
//   Animate(panel, Prop::LocalY, restY, 0.25f).SetEase(Ease::OutCubic).OnComplete([this] { ... });
//   AnimateValue(0, score, 1.f, [this](int shown) { ... });
//   _sequence = NewSequence().AppendInterval(delay).Append(Animate(...)).Join(Animate(...));
//   co_await _sequence;
//
// Nothing advances in the creating call, and start values are read when each tween starts. Where several drive one
// value, the one made last wins. A `Tween` is a handle: dropping it changes nothing, and every call on an empty or
// ended one is harmless.

#include <functional>
#include <memory>

#include "engine/flow/Task.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace Velquor {

class Timeline;

VQ_ENUM(LoopType, Restart, Yoyo);

/// The settings that tweens and sequences share. `Self` keeps the type through a chain of calls.
template <class Self>
class TweenHandle {
public:
    static constexpr int ENDLESS = -1;

    /// The default is `OutQuad` for a tween and `Linear` for a sequence.
    Self SetEase(Ease ease) const;
    /// Set the delay and the loops before adding a tween to a sequence.
    Self SetDelay(float seconds) const;
    Self SetLoops(int count, LoopType type = LoopType::Restart) const;
    Self UseUnscaledTime() const;
    /// After the delay, and before the start value is read.
    Self OnStart(std::function<void()> callback) const;
    Self OnUpdate(std::function<void()> callback) const;
    Self OnComplete(std::function<void()> callback) const;

    void Pause() const;
    void Resume() const;
    /// Stops where it is. Completion callbacks are skipped; awaiting flows resume with the next tween update.
    void Kill() const;
    /// Jumps to the end, with its callbacks.
    void Complete() const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    float Duration() const;

    /// Completes when this has completed or been killed.
    Task<> AsTask() const;
    Task<>::Awaiter operator co_await() const { return AsTask().operator co_await(); }

protected:
    friend class Sequence;
    friend class Tween;

    Self Copy() const { return static_cast<const Self&>(*this); }

    std::shared_ptr<Timeline> _timeline;
};

class Sequence;

class Tween : public TweenHandle<Tween> {
public:
    /// Receives eased progress, which some eases take outside 0..1. The last step gets exactly 1.
    using Step = std::function<void(float)>;

    Tween() = default;
    Tween(const Sequence& sequence);

    /// The general form. `begin` runs when the tween starts and returns the step.
    static Tween Start(LifeHandle owner, LifeHandle target, float duration, std::function<Step()> begin);

    /// The frame loop's side.
    static void AdvanceAll();
    static void KillAll();
};

/// Plays the tweens added to it, which then no longer play by themselves. Fill it in the frame in which it is made.
class Sequence : public TweenHandle<Sequence> {
public:
    static Sequence Start(LifeHandle owner);

    Sequence Append(const Tween& tween) const;
    /// Starts with the item appended last, after that item's delay.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
};

extern template class TweenHandle<Tween>;
extern template class TweenHandle<Sequence>;

/// The value of a tween at some progress.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::nearbyint(from + (static_cast<double>(to) - from) * progress));
    } else if constexpr (std::is_same_v<T, Quat>) {
        return glm::normalize(glm::slerp(from, to, progress));
    } else {
        return LerpUnclamped(from, to, progress);
    }
}

}  // namespace Velquor

/// Declares `Prop::Name` for `Owner::Animate`. It fits every class that has this getter and setter. Use it in
/// namespace Velquor, next to such a class, and once for each name.
#define VQ_TWEEN_PROPERTY(Name, Getter, Setter)     \
    namespace Prop {                                \
    inline constexpr struct Name##Property {        \
        static auto Get(const auto& target) {       \
            return target.Getter();                 \
        }                                           \
        static void Set(auto& target, auto value) { \
            target.Setter(value);                   \
        }                                           \
    } Name;                                         \
    }
