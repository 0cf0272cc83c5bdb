/*
 * Builds the tweens that an owner starts, binding them to the owner's handle and, where there is
 * one, the target's. Start values are read when a tween begins, not when it is requested, so it
 * continues from the value found then.
 */
#include "engine/scene/Owner.h"

#include "engine/flow/Clock.h"
#include "engine/flow/Threads.h"
#include "engine/scene/Object.h"

namespace Velquor {
namespace {

// Offsets are added to the rest value, not to the current one, so they do not pile up. At t = 1
// the rest value itself is written, which leaves no remainder of the shake.
template <class Property, class AddOffset>
Tween StartShake(const Owner& owner, Ref<Object> target, Property, const Shake& shake, AddOffset addOffset) {
    const auto begin = [target, path = ShakePath(shake), addOffset]() -> Tween::Step {
        return [target, path, addOffset, rest = Property::Get(*target)](float t) {
            Property::Set(*target, t == 1 ? rest : addOffset(rest, path.OffsetAt(t)));
        };
    };
    return Tween::Start(owner.Handle(), target->Handle(), shake.duration, begin).SetEase(Ease::Linear);
}

}  // namespace

void Owner::Post(std::function<void()> action) const {
    MainThread::Post(Handle(), std::move(action));
}

Tween Owner::AnimateRotationBy(Ref<Object> target, Vec3 degrees, float duration) {
    return Tween::Start(Handle(), target->Handle(), duration, [target, degrees]() -> Tween::Step {
        return [target, degrees, applied = NO_ROTATION](float t) mutable {
            const Quat turn = FromEuler(degrees * t);
            // Takes back the part applied so far and applies the new one, starting from the
            // current rotation. Turning by 90 degrees, the step from t = 0.5 to 0.75 undoes 45 and
            // applies 67.5, a net 22.5.
            target->SetLocalRotation(glm::normalize(target->LocalRotation() * glm::conjugate(applied) * turn));
            applied = turn;
        };
    });
}

Tween Owner::AnimateLookAt(Ref<Object> target, Vec3 worldPoint, float duration) {
    return Tween::Start(Handle(), target->Handle(), duration, [target, worldPoint]() -> Tween::Step {
        return [target, from = target->Rotation(), to = LookRotation(worldPoint - target->Position())](float t) {
            target->SetRotation(Blend(from, to, t));
        };
    });
}

Tween Owner::AnimateTimeScale(float to, float duration) {
    // On scaled time a tween towards 0 would slow itself down.
    return AnimateCurrent(Clock::TimeScale, to, duration, Clock::SetTimeScale).UseUnscaledTime();
}

Tween Owner::ShakePosition(Ref<Object> target, const Shake& shake) {
    return StartShake(*this, target, Prop::LocalPosition, shake, std::plus<Vec3>());
}

Tween Owner::ShakeRotation(Ref<Object> target, const Shake& shake) {
    return StartShake(*this, target, Prop::LocalRotation, shake,
                      [](Quat rest, Vec3 offset) { return rest * FromEuler(offset); });
}

Tween Owner::ShakeScale(Ref<Object> target, const Shake& shake) {
    return StartShake(*this, target, Prop::Scale, shake, std::plus<Vec3>());
}

Tween Owner::After(float seconds, std::function<void()> callback) {
    return Tween::Start(Handle(), Handle(), seconds, nullptr).OnComplete(std::move(callback));
}

}  // namespace Velquor
