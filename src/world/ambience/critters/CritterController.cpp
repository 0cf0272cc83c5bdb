/*
 * Walks one critter from waypoint to waypoint until a waypoint has no successor. Play places it
 * and starts the tweens; from then on Update moves it each frame by _currentSpeed, which the speed
 * tweens alone raise and lower between stops. On arrival Update hands over to
 * ApproachNextWaypoint, which may rest before it swaps the waypoints, or to Disappear, which
 * shrinks the critter and ends in Pause. While _isResting is set, Update leaves the position
 * alone.
 */
#include "world/ambience/critters/CritterController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace Velquor {
namespace {

constexpr float SCALING_DURATION = 0.6f;
constexpr float TURN_DURATION = 0.75f;
constexpr int MIN_REST_SECONDS = 2;

}  // namespace

VQ_REGISTER(CritterController);

void CritterController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, critter);
    VQ_FIELDS(fields, startWaypoints, critterAnimator, minSpeed, maxSpeed, accelerationDuration, decelerationDuration,
              reachedTargetThreshold, idleChance, maxIdleTime);
}

void CritterController::Created() {
    // Only x is read, and Play scales all three axes back to it, so the critter is expected to
    // have a uniform scale.
    _fullScale = critter->LocalScale().x;
    critter->SetActive(false);
}

void CritterController::Play() {
    if (startWaypoints.empty() || !critterAnimator) {
        Log::Error("CritterController is missing {}", startWaypoints.empty() ? "startWaypoints" : "critterAnimator");
        return;
    }
    _previousWaypoint = Random::Pick(startWaypoints);
    _targetWaypoint = _previousWaypoint->GetRandomNextWaypoint();
    if (!_targetWaypoint) {
        Log::Error("CritterController: a startwaypoint should have at least one next waypoint");
        return;
    }

    // A restart must first end the old rest and tweens, or they would go on writing speed, scale
    // and rotation alongside the new ones.
    StopMoving();
    critter->SetActive(true);
    critter->SetPosition(_previousWaypoint->GetPosition());
    critter->LookAt(_targetWaypoint->GetPosition());
    critter->SetLocalScale(0);
    _scaling = Animate(critter, Prop::Scale, Vec3(_fullScale), SCALING_DURATION).SetEase(Ease::OutQuad);
    Accelerate();
    _isPlaying = true;
}

void CritterController::Pause() {
    StopMoving();
    critter->SetActive(false);
    // Comes after StopMoving, since a running scale tween would overwrite it.
    critter->SetLocalScale(_fullScale);
    _isPlaying = false;
}

void CritterController::StopMoving() {
    // A rest that is still waiting would otherwise wake up later, accelerate and swap the
    // waypoints.
    _approach.Stop();
    for (const Tween& tween : {_speedChange, _scaling, _turn}) tween.Kill();
    _currentSpeed = 0;
    _isResting = false;
}

void CritterController::Update() {
    if (!_isPlaying) return;
    // Set before the resting check, so that the animation still slows down while the critter
    // stands.
    critterAnimator->SetFloat("MovementSpeed", _currentSpeed);
    if (_isResting || !_targetWaypoint) return;

    const Vec3 target = _targetWaypoint->GetPosition();
    // Arrival counts from within the threshold, so the critter turns off towards the next waypoint
    // without touching this one.
    if (glm::distance(critter->Position(), target) > reachedTargetThreshold) {
        critter->SetPosition(MoveTowards(critter->Position(), target, _currentSpeed * Clock::DeltaTime()));
    } else if (_targetWaypoint->HasNextWaypoint()) {
        _approach = ApproachNextWaypoint();
    } else {
        Disappear();
    }
}

Task<> CritterController::ApproachNextWaypoint() {
    if (!critterAnimator) co_return;
    const Ref<Waypoint> next = _targetWaypoint->GetRandomNextWaypoint();
    // The upper bound is excluded: an idleChance of 25 matches the draws 0 to 24. Turning straight
    // back to the previous waypoint always takes a rest first.
    if (Random::Range(0, 100) < idleChance || next == _previousWaypoint) {
        _isResting = true;
        ChangeSpeed(0, decelerationDuration, Ease::InQuad);
        // With a maxIdleTime of 4 the draw is 0 to 3, which gives 2 to 5 seconds.
        co_await Seconds(static_cast<float>(MIN_REST_SECONDS + Random::Range(0, maxIdleTime)));
        if (!critterAnimator) co_return;
        _isResting = false;
        _currentSpeed = 0;
        Accelerate();
    } else {
        _currentSpeed = 0;
        ChangeSpeed(minSpeed, decelerationDuration, Ease::OutQuad).OnComplete([this] { Accelerate(); });
    }
    // After a rest this runs only once the wait is over. The target changes in the same step that
    // clears _isResting, so Update doesn't take the old waypoint for a new arrival.
    _turn = AnimateLookAt(critter, next->GetPosition(), TURN_DURATION).SetEase(Ease::InOutQuad);
    _previousWaypoint = std::exchange(_targetWaypoint, next);
}

// Setting _isResting keeps Update from calling this again every frame. The tween that made the
// critter appear may still run on a short route, so it is killed before the opposite one starts.
void CritterController::Disappear() {
    _isResting = true;
    _scaling.Kill();
    _scaling = Animate(critter, Prop::Scale, Vec3(0), SCALING_DURATION).SetEase(Ease::OutQuad);
    _scaling.OnComplete([this] { Pause(); });
}

// Replaces the running speed change, so that one tween at a time writes _currentSpeed. It starts
// from the current speed, which is why callers that want a standing start set that to 0 first.
Tween CritterController::ChangeSpeed(float to, float duration, Ease ease) {
    _speedChange.Kill();
    _speedChange = AnimateValue(_currentSpeed, to, duration, [this](float speed) { _currentSpeed = speed; });
    return _speedChange.SetEase(ease);
}

void CritterController::Accelerate() {
    ChangeSpeed(Random::Range(minSpeed, maxSpeed), accelerationDuration, Ease::InQuad);
}

}  // namespace Velquor
