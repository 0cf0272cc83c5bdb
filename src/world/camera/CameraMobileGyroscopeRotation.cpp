/*
 * Moves the camera around a target as the device tilts and the player swipes. `Initialize` stores
 * the camera's offset from the target and a gyroscope baseline. Each `Update` then reads the
 * input, rotates the offset by swipe and reduced tilt into a wanted position, and eases the camera
 * towards it. Without a gyroscope only swipes set that position. `Disable` drops the target and
 * stops the gyroscope, after which `Initialize` must run again before the camera follows anything.
 */
#include "world/camera/CameraMobileGyroscopeRotation.h"

#include "engine/core/NumberFormat.h"
#include "engine/input/Input.h"
#include "engine/input/Raycaster.h"

namespace Velquor {
namespace {

using CameraMode = CameraMobileGyroscopeRotation::CameraMode;

struct ModeSettings {
    CameraMode mode;
    float gyroRotationReduction;
    /// 0 is no bound.
    float rotationAngleBounds;
    // Null keeps the speed already set, so `Space` after `Conversation` still swipes at 0.7.
    std::optional<float> swipeRotationSpeed;
};

constexpr std::array<ModeSettings, 5> MODES = {{
    {CameraMode::Conversation, 0.18f, 160, 0.7f},
    {CameraMode::Space, 0.12f, 0, std::nullopt},
    {CameraMode::CityHome, 0.12f, 120, 0.f},
    {CameraMode::SessionStart, 0.12f, 140, 0.5f},
    {CameraMode::SessionEnd, 0.12f, 140, 0.5f},
}};

// Squared lengths of the swipe rotation.
constexpr float SMALLEST_APPLIED_SWIPE = 0.001f;
// As squares, this limit and the one above mean lengths of 0.1 and about 0.03, so decay ends while
// the rest of the swipe is still applied.
constexpr float SMALLEST_DECAYING_SWIPE = 0.01f;

bool IsPointerOverUIObject(Vec2 screenPosition) {
    // Only canvas hits count; an object of the world under the finger does not block a swipe.
    return std::ranges::count(Raycaster::CastAll(screenPosition), RaycasterKind::Canvas, &PointerHit::kind) > 0;
}

}  // namespace

VQ_REGISTER(CameraMobileGyroscopeRotation);

void CameraMobileGyroscopeRotation::Describe(Fields& fields) {
    VQ_REQUIRED(fields, playerTransform);
    VQ_FIELDS(fields, movePositionThreshold, movePositionSpeed, rotationAngleResetAfterDuration, swipeRotationDecay,
              maxSwipeRotation, horizontalSensitivity, verticalSensitivity, mouseSensitivityMultiplier,
              gyroRotationReduction, rotationAngleBounds, swipeRotationSpeed);
    fields.SetMissingText("CameraMobileGyroscopeRotation: Missing references");
}

void CameraMobileGyroscopeRotation::Created() {
    CurrentCameraMobileGyro = this;
}

void CameraMobileGyroscopeRotation::Initialize(Ref<Object> rotationTarget, CameraMode cameraMode,
                                               std::optional<Vec3> originPosition, bool resetPosition) {
    const Vec3 origin = originPosition.value_or(Self()->Position());
    _rotationTarget = rotationTarget;
    _playerRotation = playerTransform->Rotation();
    // The offset is kept in the player's space. `ApplyRotationToVector` turns it back, so with no
    // swipe and no tilt the wanted position is `origin` again.
    _originalVectorAB = glm::conjugate(_playerRotation) * (origin - rotationTarget->Position());
    _targetCameraPosition.reset();
    ConfigureSettingsForMode(cameraMode);
    // Otherwise the camera stays where it is and glides over once `Update` has a wanted position.
    if (resetPosition) Self()->SetPosition(origin);

    _gyroEnabled = Input::HasGyroscope();
    if (_gyroEnabled) ResetGyroBaseline();
    Log::Info("Gyro enabled: {}", NumberFormat::Bool(_gyroEnabled));
}

void CameraMobileGyroscopeRotation::Disable(bool keepBaselineGyroAttitude, bool resetTransform) {
    _rotationTarget = nullptr;
    _targetCameraPosition.reset();
    if (!keepBaselineGyroAttitude) _baselineGyroAttitude.reset();
    if (resetTransform) {
        Self()->SetLocalPosition(Vec3(0));
        Self()->SetLocalRotation(NO_ROTATION);
    }
    _gyroEnabled = false;
    _dampener = {};
    Log::Info("Gyro enabled: {}", NumberFormat::Bool(_gyroEnabled));
}

void CameraMobileGyroscopeRotation::ConfigureSettingsForMode(CameraMode cameraMode) {
    Log::Info("CameraMobileGyroscopeRotation: Configure settings for mode: {}", EnumName(cameraMode));
    const auto settings = std::ranges::find(MODES, cameraMode, &ModeSettings::mode);
    // A mode without a row keeps the settings in force.
    if (settings == MODES.end()) return;
    gyroRotationReduction = settings->gyroRotationReduction;
    rotationAngleBounds = settings->rotationAngleBounds;
    swipeRotationSpeed = settings->swipeRotationSpeed.value_or(swipeRotationSpeed);
}

void CameraMobileGyroscopeRotation::Update() {
    // Input comes first, so that this frame's swipe is in the position worked out below.
    HandleInput();
    if (_gyroEnabled) {
        DoGyroRotation();
    } else if (_rotationTarget && HasSwipeRotation()) {
        _targetCameraPosition = ApplyRotationToVector(_originalVectorAB, SwipeRotation());
    }
    AdjustCameraPosition();
}

void CameraMobileGyroscopeRotation::PauseChanged(bool isPaused) {
    if (isPaused || !_gyroEnabled) return;
    Log::Info("CameraMobileGyroscopeRotation: App resuming, resetting gyro");
    // The device may be held differently after the pause; measured from the old baseline, the
    // camera would swing away.
    ResetGyroBaseline();
    _dampener.Calm();
}

void CameraMobileGyroscopeRotation::AdjustCameraPosition() {
    const Vec3 position = Self()->Position();
    if (!_targetCameraPosition || glm::distance(position, *_targetCameraPosition) <= movePositionThreshold) return;
    Self()->SetPosition(Lerp(position, *_targetCameraPosition, Clock::DeltaTime() * movePositionSpeed));
}

Vec3 CameraMobileGyroscopeRotation::ApplyRotationToVector(Vec3 vector, Quat rotation) const {
    // Normalizing keeps the offset's length, so the wanted position stays on a sphere around the
    // target. Callers check that there is a target.
    return _rotationTarget->Position() + glm::normalize(_playerRotation * rotation) * vector;
}

Vec3 CameraMobileGyroscopeRotation::ApplyGyroEffectToVector(Vec3 vector) {
    if (!_baselineGyroAttitude || !_latestGyroAttitude || !_rotationTarget) return vector;
    return ApplyRotationToVector(vector, ReduceRotationalDifference(GetGyroRotationalDifference()));
}

void CameraMobileGyroscopeRotation::ResetGyroBaseline() {
    if (_baselineGyroAttitude) Log::Info("Resetting gyro baseline");
    _gyroCorrection = FromToRotation(Input::Acceleration(), -Axis::UP);
    // Must follow the correction, which `ReadAttitude` applies; in the other order the baseline
    // would hold the old one and not match later readings.
    _baselineGyroAttitude = ReadAttitude();
    const Vec3 angles = ToEuler(*_baselineGyroAttitude);
    Log::Info("Gyro baseline: ({:.2f}, {:.2f}, {:.2f})", angles.x, angles.y, angles.z);
}

Quat CameraMobileGyroscopeRotation::ReadAttitude() const {
    // The sensor's space is right-handed, with Z up.
    const Quat sensor = Input::GyroscopeAttitude();
    // Swapping y and z turns Z up into Y up and mirrors the space, which reverses the sense of
    // rotation; the negated w makes up for that.
    return _gyroCorrection * Quat(-sensor.w, sensor.x, sensor.z, sensor.y);
}

void CameraMobileGyroscopeRotation::DoGyroRotation() {
    const Quat attitude = ReadAttitude();
    const bool hasFlipped = _latestGyroAttitude && glm::dot(*_latestGyroAttitude, attitude) < 0;
    // A quaternion and its negative are the same rotation. Negating on a negative dot product
    // keeps successive readings close: (-1, 0, 0, 0) after (1, 0, 0, 0) is stored as the latter.
    _latestGyroAttitude = hasFlipped ? -attitude : attitude;
    if (!_rotationTarget) return;

    const Quat difference = GetGyroRotationalDifference();
    const Quat tilt = ReduceRotationalDifference(difference);
    _targetCameraPosition = ApplyRotationToVector(_originalVectorAB, SwipeRotation() * tilt);
    // The bounds are for the raw tilt of the device, not for the reduced one the camera gets.
    if (rotationAngleBounds > 0) CheckIfOutOfBounds(difference);
}

Quat CameraMobileGyroscopeRotation::GetGyroRotationalDifference() const {
    return glm::normalize(_latestGyroAttitude.value() * glm::inverse(_baselineGyroAttitude.value()));
}

Quat CameraMobileGyroscopeRotation::ReduceRotationalDifference(Quat difference) {
    const float dampening = _dampener.Follow(difference);
    // With a reduction of 0.18 and no dampening, turning the device by 50 degrees moves the camera
    // by 9; a dampening of 0.5 makes it 4.5.
    return glm::normalize(Slerp(NO_ROTATION, difference, (1 - dampening) * gyroRotationReduction));
}

void CameraMobileGyroscopeRotation::CheckIfOutOfBounds(Quat difference) {
    // The timer runs only while the device stays out of bounds, and a single reading within them
    // clears it. A new baseline makes the present hold neutral, so the camera glides back.
    if (Angle(NO_ROTATION, difference) <= rotationAngleBounds) {
        _outOfBoundsLastStarted.reset();
    } else if (!_outOfBoundsLastStarted) {
        _outOfBoundsLastStarted = Clock::RealTime();
    } else if (Clock::RealTime() - *_outOfBoundsLastStarted > rotationAngleResetAfterDuration) {
        ResetGyroBaseline();
        _outOfBoundsLastStarted.reset();
    }
}

void CameraMobileGyroscopeRotation::HandleInput() {
    // The mouse's primary button is a touch too.
    const std::span<const Touch> touches = Input::Touches();
    // No touch counts as an ended one, which forgets the last position and lets the swipe decay.
    const Touch touch = touches.empty() ? Touch{.phase = TouchPhase::Ended} : touches.front();
    if (touch.phase == TouchPhase::Began) {
        // A touch that begins on the interface leaves no position, so its later moves are ignored
        // too.
        _lastInputPosition = IsPointerOverUIObject(touch.position) ? std::nullopt : std::optional(touch.position);
    } else if (touch.phase == TouchPhase::Moved && _lastInputPosition) {
        const float multiplier = touch.id == Input::MOUSE_TOUCH_ID ? mouseSensitivityMultiplier : 1;
        Swipe((touch.position - *_lastInputPosition) * multiplier);
        _lastInputPosition = touch.position;
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        _lastInputPosition.reset();
    }

    if (!_lastInputPosition && glm::dot(_currentSwipeRotation, _currentSwipeRotation) > SMALLEST_DECAYING_SWIPE)
        _currentSwipeRotation = Lerp(_currentSwipeRotation, Vec2(0), swipeRotationDecay * Clock::DeltaTime());
}

void CameraMobileGyroscopeRotation::Swipe(Vec2 distance) {
    const Vec2 turn(-distance.y * verticalSensitivity, distance.x * horizontalSensitivity);
    _currentSwipeRotation += turn * swipeRotationSpeed * Clock::DeltaTime();
    // Clamped per axis, so swipes add up only to the limit and a swipe back takes effect at once.
    _currentSwipeRotation = glm::clamp(_currentSwipeRotation, -maxSwipeRotation, maxSwipeRotation);
}

bool CameraMobileGyroscopeRotation::HasSwipeRotation() const {
    return glm::dot(_currentSwipeRotation, _currentSwipeRotation) > SMALLEST_APPLIED_SWIPE;
}

Quat CameraMobileGyroscopeRotation::SwipeRotation() const {
    return HasSwipeRotation() ? FromEuler({_currentSwipeRotation, 0}) : NO_ROTATION;
}

}  // namespace Velquor
