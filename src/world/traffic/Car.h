#pragma once

#include "world/traffic/CarWaypoint.h"

namespace Velquor {

class BoxCollider;
class CarWheel;
class CullingGroupController;
class EngineSound;
class HonkSound;
class WindshieldWiper;

/// Drives from waypoint to waypoint at a cruising speed of its own, and keeps its distance from the car ahead. Out of
/// view it cuts its curves, looks ahead less often, and rests its wheels and wipers.
class Car : public Component {
public:
    /// At the end of its route. Its owner removes it.
    Event<Ref<Car>> OnDestroyCar;

    /// Once, after the car's first frame.
    void Initialize(Ref<CarWaypoint> startWaypoint);

    const std::string& CarUuid() const { return _carUuid; }
    bool IsVisible() const;
    float GetTargetMoveSpeed() const { return _targetMoveSpeed; }
    float GetCurrentMoveSpeed() const { return _currentMoveSpeed; }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void Update() override;

    void ReachWaypoint(Ref<CarWaypoint> waypoint);
    void TargetNextWaypoint();
    void EndRoute();
    void FaceNextWaypoint();

    bool IsRaycastDue() const;
    void DetectAndAdjustToCarInFront();
    /// Whether the current or the next waypoint lists a car whose uuid fits.
    bool SharesStretchWith(const std::function<bool(const std::string&)>& fits) const;
    void AdjustTo(const Car& carInFront, float distance);
    void HonkIfNecessary(float distanceToCar, float carSpeedInFront);

    void UpdateMoveSpeed();
    void Move();
    void MoveTowardsNextWayPoint();
    bool HasArrived() const;

    void InitializeWindshieldWipers();
    void PauseWipersOutOfView();

    /// In metres a second.
    float minSpeed = 3;
    float maxSpeed = 8;
    /// The share of the way to the target speed that each frame covers, however long it is.
    float accelerationRate = 0.02f;
    float decelerationRate = 0.05f;
    Ref<BoxCollider> collider;
    Ref<CullingGroupController> cullingGroup;
    float honkChance = 0.8f;
    float minimumSafeDistance = 3.5f;
    float optimalSafeDistance = 6;
    float raycastInterval = 0.5f;

    std::string _carUuid;
    Ref<CarWaypoint> _currentWaypoint;
    /// None while the car waits for permission.
    Ref<CarWaypoint> _nextWaypoint;
    std::optional<Waypoint::CurvedPath> _curvedPath;
    float _currentCurvePosition = 0;
    Tween _rotationSequence;
    /// The car last seen ahead. One that has been removed since is none.
    Ref<Car> _carInFront;
    /// 0 without wipers.
    int _windshieldWiperSpeed = 0;

    float _maxMoveSpeed = 4;
    float _currentMoveSpeed = 0;
    float _targetMoveSpeed = 4;
    float _timeSinceLastRaycast = 0;
    /// From the car's middle.
    float _dynamicSafeDistance = 0;
    float _emergencyBreakDistance = 0;
    float _emergencyHonkDistance = 0;

    std::vector<Ref<CarWheel>> _wheels;
    std::vector<Ref<WindshieldWiper>> _wipers;
    Ref<HonkSound> _horn;
    Ref<EngineSound> _engineSound;
};

}  // namespace Velquor
