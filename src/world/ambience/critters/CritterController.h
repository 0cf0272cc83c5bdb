#pragma once

#include "world/ambience/RandomStarter.h"
#include "world/traffic/Waypoint.h"

namespace Velquor {

class Animator;

/// Lets a small animal appear at a start waypoint, scurry and rest along its route, and vanish at the end.
class CritterController : public RandomStarter::RandomStartable {
public:
    void Play() override;
    bool IsPlaying() const override { return _isPlaying; }
    /// Hides the critter at once.
    void Pause() override;

    void SetStartWaypoints(std::vector<Ref<Waypoint>> waypoints) { startWaypoints = std::move(waypoints); }
    /// 0 at the least speed and 1 at the greatest, so below 0 at rest.
    float GetMovementSpeedFraction() const { return (_currentSpeed - minSpeed) / (maxSpeed - minSpeed); }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    Task<> ApproachNextWaypoint();
    void Disappear();
    void StopMoving();
    Tween ChangeSpeed(float to, float duration, Ease ease);
    void Accelerate();

    std::vector<Ref<Waypoint>> startWaypoints;
    Ref<Object> critter;
    Ref<Animator> critterAnimator;
    float minSpeed = 0.3f;
    float maxSpeed = 3;
    float accelerationDuration = 0.2f;
    float decelerationDuration = 0.3f;
    float reachedTargetThreshold = 0.5f;
    /// In percent, at each waypoint.
    int idleChance = 25;
    /// A rest lasts from 2 s to 1 s more than this.
    int maxIdleTime = 4;

    bool _isPlaying = false;
    bool _isResting = false;
    float _currentSpeed = 0;
    float _fullScale = 1;
    Ref<Waypoint> _targetWaypoint;
    Ref<Waypoint> _previousWaypoint;
    Task<> _approach;
    Tween _speedChange;
    Tween _scaling;
    Tween _turn;
};

}  // namespace Velquor
