/*
 * Moves one car along a chain of waypoints and keeps it behind the car ahead. `ReachWaypoint`
 * signs the car in and tells it to stop until the waypoint calls back; `TargetNextWaypoint` then
 * picks the next leg, straight or curved, or ends the route. Each frame looks ahead if a raycast
 * is due, eases the speed and moves, which may reach the next waypoint. The target speed links the
 * parts: waypoints and the distance check write it, `UpdateMoveSpeed` follows it, and the car
 * behind reads it.
 */
#include "world/traffic/Car.h"

#include "app/GameManager.h"
#include "app/managers/LevelManager.h"
#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "world/environment/DynamicEnvironmentController.h"
#include "world/performance/CullingGroupController.h"
#include "world/traffic/parts/CarWheel.h"
#include "world/traffic/parts/EngineSound.h"
#include "world/traffic/parts/HonkSound.h"
#include "world/traffic/parts/WindshieldWiper.h"

namespace Velquor {
namespace {

constexpr int CAR_LAYER = 11;
constexpr float TURN_DURATION = 0.5f;
constexpr float LAZY_RAYCAST_FACTOR = 3;
constexpr float CAUTIOUS_SPEED_FACTOR = 0.5f;
constexpr float MIN_HONKING_SPEED = 1;
constexpr float SPEED_SNAP = 0.05f;
constexpr float ROLL_OUT_DISTANCE = 10;
/// Shares of the distance to the car's nose. A curve starts exactly at its waypoint, so the car must come closer.
constexpr float ARRIVAL_SHARE = 0.3f;
constexpr float CURVE_ARRIVAL_SHARE = 0.1f;

// Thunderstorms count like plain rain of the same strength. A condition not named here gives no
// speed, which leaves the wipers off.
std::optional<WindshieldWiper::Speed> WiperSpeedFor(VelquorShared::WeatherCondition condition) {
    using enum VelquorShared::WeatherCondition;
    switch (condition) {
        case RainLight:
        case ThunderstormRainLight:
        case SnowLight: return WindshieldWiper::Speed::Slow;
        case RainMedium:
        case ThunderstormRainMedium:
        case IcyRain:
        case SnowMedium: return WindshieldWiper::Speed::Medium;
        case RainHeavy:
        case ThunderstormRainHeavy:
        case SnowHeavy: return WindshieldWiper::Speed::Fast;
        default: return {};
    }
}

}  // namespace

VQ_REGISTER(Car);

void Car::Describe(Fields& fields) {
    VQ_REQUIRED(fields, collider);
    fields.SetMissingText("Collider is null");
    VQ_FIELDS(fields, minSpeed, maxSpeed, accelerationRate, decelerationRate, cullingGroup, honkChance,
              minimumSafeDistance, optimalSafeDistance, raycastInterval);
}

void Car::Created() {
    _carUuid = Guid::New();
    _wheels = FindAllInChildren<CarWheel>();
    _wipers = FindAllInChildren<WindshieldWiper>();
    _horn = FindInChildren<HonkSound>();
    _engineSound = FindInChildren<EngineSound>();
    Listen(Require(cullingGroup)->OnCullingGroupStateChanged, &Car::PauseWipersOutOfView);
}

void Car::FirstFrame() {
    // The car starts at full cruising speed. This overwrites the target speed, so it must run
    // before `Initialize`, which sets it through `ReachWaypoint`.
    _currentMoveSpeed = _targetMoveSpeed = _maxMoveSpeed = Random::Range(minSpeed, maxSpeed);
    const float halfLength = collider->size.z / 2;
    // The ray starts at the collider's middle, so half the length is added to each gap. With the
    // default distances, a car 4 long looks 8 ahead, counts as too close below 5.5 and may honk
    // from 3.75.
    _dynamicSafeDistance = optimalSafeDistance + halfLength;
    _emergencyBreakDistance = minimumSafeDistance + halfLength;
    _emergencyHonkDistance = minimumSafeDistance / 2 + halfLength;
}

void Car::Initialize(Ref<CarWaypoint> startWaypoint) {
    InitializeWindshieldWipers();
    ReachWaypoint(startWaypoint);
}

bool Car::IsVisible() const {
    return cullingGroup->IsVisible();
}

void Car::Update() {
    if (!_currentWaypoint) return;
    _timeSinceLastRaycast += Clock::DeltaTime();
    if (IsRaycastDue()) {
        DetectAndAdjustToCarInFront();
        _timeSinceLastRaycast = 0;
    }
    UpdateMoveSpeed();
    Move();
    if (IsVisible()) {
        for (const Ref<CarWheel>& wheel : _wheels) wheel->Rotate(_currentMoveSpeed);
    }
    if (_engineSound) _engineSound->AdjustToCarSpeed(Clamp01(_currentMoveSpeed / maxSpeed));
}

void Car::ReachWaypoint(Ref<CarWaypoint> waypoint) {
    if (_currentWaypoint) _currentWaypoint->Exit(this);
    _currentWaypoint = waypoint;
    _nextWaypoint = nullptr;
    _targetMoveSpeed = 0;
    // The waypoint may call back at once, and `TargetNextWaypoint` then sets the next waypoint and
    // the target speed. The resets above must therefore come first, or they would undo its work.
    waypoint->Enter(this, [this] { TargetNextWaypoint(); });
}

void Car::TargetNextWaypoint() {
    _nextWaypoint = _currentWaypoint->GetRandomNextWaypoint().As<CarWaypoint>();
    if (!_nextWaypoint) {
        EndRoute();
        return;
    }
    _curvedPath = _currentWaypoint->GetCurvedPathIfAvailable(_nextWaypoint);
    if (_curvedPath) {
        _currentCurvePosition = 0;
        Self()->SetPosition(_curvedPath->start);
        Self()->SetRotation(_curvedPath->startRot);
    } else {
        FaceNextWaypoint();
    }
    _targetMoveSpeed = _maxMoveSpeed;
}

void Car::EndRoute() {
    OnDestroyCar.Raise(this);
    if (_windshieldWiperSpeed > 0) {
        for (const Ref<WindshieldWiper>& wiper : _wipers) wiper->StopWiping();
    }
    // A later change of view would otherwise resume the wipers that were just stopped.
    StopListening(cullingGroup->OnCullingGroupStateChanged);
}

void Car::FaceNextWaypoint() {
    const Vec3 direction = Normalized(_nextWaypoint->GetPosition() - Self()->Position());
    if (direction == Vec3(0)) return;
    // An unfinished turn would go on writing the rotation and fight the new one.
    _rotationSequence.Kill();
    if (IsVisible()) {
        _rotationSequence = Animate(Self(), Prop::Rotation, LookRotation(direction), TURN_DURATION);
    } else {
        Self()->SetForward(direction);
    }
}

bool Car::IsRaycastDue() const {
    const bool isWatched = _currentMoveSpeed > 0 && IsVisible();
    // A moving car in view looks every 0.5 seconds by default, the others every 1.5. Without a
    // next waypoint no ray is due, and `SharesStretchWith` relies on that when it reads the next
    // waypoint's cars.
    return _nextWaypoint && _timeSinceLastRaycast >= raycastInterval * (isWatched ? 1 : LAZY_RAYCAST_FACTOR);
}

void Car::DetectAndAdjustToCarInFront() {
    std::optional<RayHit> hit;
    // With no other car listed on this stretch the ray is skipped, which counts as a free road.
    if (SharesStretchWith([this](const std::string& uuid) { return uuid != _carUuid; })) {
        const Vec3 middle =
            Self()->Position() + Self()->ToWorldDirection({0, collider->size.y / 2, collider->center.z});
        hit = Physics::Raycast({middle, Self()->Forward()}, _dynamicSafeDistance, LayerMask::Only(CAR_LAYER));
    }
    if (!hit) {
        _carInFront = nullptr;
        _targetMoveSpeed = _maxMoveSpeed;
        return;
    }
    if (!_carInFront || _carInFront->Self() != hit->object) _carInFront = hit->object->Find<Car>();
    const Ref<Car> carInFront = _carInFront;
    // A hit on a car from another stretch leaves the target speed as it was.
    if (carInFront && SharesStretchWith([&](const std::string& uuid) { return uuid == carInFront->CarUuid(); })) {
        AdjustTo(*carInFront, hit->distance);
    }
}

bool Car::SharesStretchWith(const std::function<bool(const std::string&)>& fits) const {
    return std::ranges::any_of(_currentWaypoint->GetCars(), fits, &CarWaypoint::CarContainer::uuid) ||
           std::ranges::any_of(_nextWaypoint->GetCars(), fits, &CarWaypoint::CarContainer::uuid);
}

void Car::AdjustTo(const Car& carInFront, float distance) {
    const float theirTarget = carInFront.GetTargetMoveSpeed();
    const bool isStopping = theirTarget == 0;
    const bool isTooClose = isStopping ? distance <= _emergencyBreakDistance : distance < _emergencyBreakDistance;
    // Behind a car bound for 6 this one aims for 6 too, or for 3 once it is too close. Behind a
    // stopping car it approaches at half its own cruising speed and, once too close, stops, since
    // half of 0 is 0.
    if (isTooClose) {
        _targetMoveSpeed = theirTarget * CAUTIOUS_SPEED_FACTOR;
        HonkIfNecessary(distance, carInFront.GetCurrentMoveSpeed());
    } else {
        _targetMoveSpeed = isStopping ? _maxMoveSpeed * CAUTIOUS_SPEED_FACTOR : theirTarget;
    }
}

void Car::HonkIfNecessary(float distanceToCar, float carSpeedInFront) {
    const bool isClosingIn = carSpeedInFront < _currentMoveSpeed && _currentMoveSpeed >= MIN_HONKING_SPEED;
    // The dice come last and roll once per raycast, so a car that is still closing in may honk
    // again at the next one.
    if (_horn && distanceToCar <= _emergencyHonkDistance && isClosingIn && Random::Value() < honkChance) {
        _horn->PlayHonk();
    }
}

void Car::UpdateMoveSpeed() {
    // Covering a share of the rest each frame only creeps up on the target, so the last 0.05 is
    // skipped. `Move` and the raycast timing need a standing car to have a speed of exactly 0.
    if (std::abs(_currentMoveSpeed - _targetMoveSpeed) < SPEED_SNAP) {
        _currentMoveSpeed = _targetMoveSpeed;
    } else {
        const float rate = _currentMoveSpeed < _targetMoveSpeed ? accelerationRate : decelerationRate;
        _currentMoveSpeed = Lerp(_currentMoveSpeed, _targetMoveSpeed, rate);
    }
}

void Car::Move() {
    if (_currentMoveSpeed == 0) return;
    // Progress also grows out of view, where the car drives straight, so that it can rejoin its
    // curve when seen again. At speed 5, a frame of 0.02 seconds and a `OneOverCurveLength` of 0.1
    // add 0.01.
    if (_curvedPath) _currentCurvePosition += _currentMoveSpeed * Clock::DeltaTime() * _curvedPath->OneOverCurveLength;
    if (_curvedPath && IsVisible()) {
        Self()->SetPosition(_curvedPath->PositionAt(_currentCurvePosition));
        Self()->SetRotation(_curvedPath->RotationAt(_currentCurvePosition));
    } else {
        MoveTowardsNextWayPoint();
    }
    if (HasArrived()) ReachWaypoint(_nextWaypoint);
}

void Car::MoveTowardsNextWayPoint() {
    const Vec3 position = Self()->Position();
    // With no next waypoint, the car rolls straight on while its speed runs out.
    const Vec3 goal = _nextWaypoint ? _nextWaypoint->GetPosition() : position + Self()->Forward() * ROLL_OUT_DISTANCE;
    Self()->SetPosition(MoveTowards(position, goal, _currentMoveSpeed * Clock::DeltaTime()));
}

bool Car::HasArrived() const {
    if (!_nextWaypoint) return false;
    const float nose = collider->size.z / 2 + collider->center.z;
    // With a centred collider 4 long the nose is 2 ahead, so the car arrives within 0.6, or within
    // 0.2 where curves are enabled.
    const float share = _nextWaypoint->CurvesAreEnabled() ? CURVE_ARRIVAL_SHARE : ARRIVAL_SHARE;
    return glm::distance(Self()->Position(), _nextWaypoint->GetPosition()) < nose * share;
}

void Car::InitializeWindshieldWipers() {
    const auto environment = GameManager::Instance->LevelManager->ActiveDynamicEnvironmentController;
    if (!environment || !environment->IsInitialized()) return;
    const auto speed = WiperSpeedFor(environment->GetCurrentEnvironmentInfo()->weatherInfo.Condition);
    if (!speed) return;
    // Shifted by one, since 0 stands for no wiping and an enumerator may itself have the value 0.
    _windshieldWiperSpeed = static_cast<int>(*speed) + 1;
    for (const Ref<WindshieldWiper>& wiper : _wipers) wiper->InitializeWipers(*speed, IsVisible());
}

void Car::PauseWipersOutOfView() {
    if (_windshieldWiperSpeed == 0) return;
    for (const Ref<WindshieldWiper>& wiper : _wipers) {
        if (IsVisible()) {
            wiper->ResumeWiping();
        } else {
            wiper->PauseWiping();
        }
    }
}

}  // namespace Velquor
