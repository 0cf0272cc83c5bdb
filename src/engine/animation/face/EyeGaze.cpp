/*
 * Picks a glance at random intervals, adds it to the direction of the target and lets the eyes and
 * the head follow at different speeds. Directions are kept in this object's space, so they turn
 * along with the body. The head turns before the eyes, because it would carry along eye joints
 * below it.
 */
#include "engine/animation/face/EyeGaze.h"

#include "engine/core/Random.h"

namespace Velquor {
namespace {

constexpr float SHORTEST_GLANCE = 0.7f;
constexpr float LONGEST_GLANCE = 2.4f;
/// Pitch and yaw, in degrees: eyes that look at a face still move over it.
constexpr Vec2 SPREAD_ON_TARGET{0.8f, 1.5f};
constexpr Vec2 SPREAD_AWAY{7, 24};
constexpr float EYE_SECONDS = 0.03f;
constexpr float HEAD_SECONDS = 0.35f;
/// Nobody looks at what is behind their shoulder.
constexpr float WIDEST_TARGET_ANGLE = 100;

// Covers the same share of the way in the same time at any frame rate: about 63% after `seconds`.
Vec3 Follow(Vec3 direction, Vec3 wanted, float seconds) {
    return Normalized(Lerp(direction, wanted, 1 - std::exp(-Clock::DeltaTime() / seconds)));
}

/// The world rotation of a joint that has turned towards a direction by at most some degrees.
Quat TurnedTowards(const Object& joint, Vec3 direction, float maxAngle) {
    const float angle = Angle(joint.Forward(), direction);
    // At 60 degrees with a limit of 15 the share is 0.25. An angle of 0 takes the other branch, so
    // nothing is divided by it.
    const float share = angle > maxAngle ? maxAngle / angle : 1;
    return Slerp(NO_ROTATION, FromToRotation(joint.Forward(), direction), share) * joint.Rotation();
}

}  // namespace

VQ_REGISTER(EyeGaze);

void EyeGaze::Describe(Fields& fields) {
    VQ_FIELDS(fields, target, affinity, useAffinity, head, eyes, maxEyeAngle, maxHeadAngle, headWeight);
}

void EyeGaze::Created() {
    _head = Require(Self()->FindDeep(head));
    for (const std::string& name : eyes) {
        const Ref<Object> joint = Require(Self()->FindDeep(name));
        _eyes.push_back({joint, joint->LocalRotation()});
    }
}

void EyeGaze::LateUpdate() {
    _secondsToNextGlance -= Clock::DeltaTime();
    // Ends a glance away early once the target must be looked at, instead of waiting for the
    // timer.
    const bool mustLookBack = _isLookingAway && target && (!useAffinity || affinity >= 1);
    if (_secondsToNextGlance <= 0 || mustLookBack) ChooseGlance();

    const Vec3 wanted = WantedDirection();
    _eyeDirection = Follow(_eyeDirection, wanted, EYE_SECONDS);
    _headDirection = Follow(_headDirection, wanted, HEAD_SECONDS);
    TurnHead();
    TurnEyes();
}

void EyeGaze::ChooseGlance() {
    _isLookingAway = !target || (useAffinity && Random::Value() > affinity);
    const Vec2 spread = _isLookingAway ? SPREAD_AWAY : SPREAD_ON_TARGET;
    _glance = FromEuler({Random::Range(-spread.x, spread.x), Random::Range(-spread.y, spread.y), 0});
    _secondsToNextGlance = Random::Range(SHORTEST_GLANCE, LONGEST_GLANCE);
}

Vec3 EyeGaze::WantedDirection() const {
    Vec3 direction = Axis::FORWARD;
    if (target) {
        const Vec3 origin = (_eyes.empty() ? _head : _eyes.front().joint)->Position();
        const Vec3 otherOrigin = (_eyes.empty() ? _head : _eyes.back().joint)->Position();
        // Measured from the midpoint of the first and last eye, or from the head if there are no
        // eyes.
        const Vec3 toTarget = Self()->ToLocalDirection(target->Position() - (origin + otherOrigin) / 2.f);
        if (Angle(direction, toTarget) < WIDEST_TARGET_ANGLE) direction = toTarget;
    }
    // The glance is applied within the frame of the gaze, so its angles are offsets from the
    // target's direction.
    return LookRotation(direction) * _glance * Axis::FORWARD;
}

void EyeGaze::TurnHead() {
    // The turn is measured from the body's front, so that nods and tilts of the animation stay.
    _headOverride.Undo(*_head);
    // `Apply` goes just `headWeight` of the way, so the limit is widened to match: 30 / 0.55 is
    // about 54.5 degrees, of which 0.55 is 30 again.
    const Quat towardsGaze =
        TurnedTowards(*Self(), Self()->ToWorldDirection(_headDirection), maxHeadAngle / headWeight);
    _headOverride.Apply(*_head, towardsGaze * glm::conjugate(Self()->Rotation()) * _head->Rotation(), headWeight);
}

void EyeGaze::TurnEyes() {
    for (const auto& [joint, rest] : _eyes) {
        // Starting from rest keeps turns from adding up over the frames and makes the limit count
        // from the rest pose.
        joint->SetLocalRotation(rest);
        joint->SetRotation(TurnedTowards(*joint, Self()->ToWorldDirection(_eyeDirection), maxEyeAngle));
    }
}

}  // namespace Velquor
