#pragma once

#include "engine/Engine.h"
#include "world/camera/ShakeDampener.h"

namespace Velquor {

/// Orbits the phone camera a little around its target as the device tilts and as the learner swipes. An aim constraint
/// keeps it pointed at the target meanwhile.
class CameraMobileGyroscopeRotation : public Component {
public:
    VQ_MEMBER_ENUM(CameraMode, Conversation, Space, CityHome, SessionStart, SessionEnd);

    static inline Ref<CameraMobileGyroscopeRotation> CurrentCameraMobileGyro;

    /// The orbit starts from `originPosition`, or else from where the camera is. `resetPosition` jumps there.
    void Initialize(Ref<Object> rotationTarget, CameraMode cameraMode, std::optional<Vec3> originPosition,
                    bool resetPosition);
    /// `resetTransform` returns the camera to its resting pose in the rig.
    void Disable(bool keepBaselineGyroAttitude, bool resetTransform);
    bool IsGyroEnabled() const { return _gyroEnabled; }

    /// The target's position plus the vector as the tilt turns it; the vector itself while no tilt is being followed.
    Vec3 ApplyGyroEffectToVector(Vec3 vector);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;
    void PauseChanged(bool isPaused) override;

    void ConfigureSettingsForMode(CameraMode cameraMode);
    void ResetGyroBaseline();
    Quat ReadAttitude() const;
    Quat GetGyroRotationalDifference() const;
    Quat ReduceRotationalDifference(Quat difference);
    void CheckIfOutOfBounds(Quat difference);
    Vec3 ApplyRotationToVector(Vec3 vector, Quat rotation) const;
    void DoGyroRotation();
    void AdjustCameraPosition();

    void HandleInput();
    void Swipe(Vec2 distance);
    bool HasSwipeRotation() const;
    Quat SwipeRotation() const;

    Ref<Object> playerTransform;
    float movePositionThreshold = 0.01f;
    float movePositionSpeed = 0.85f;
    float rotationAngleResetAfterDuration = 2;
    float swipeRotationDecay = 1;
    float maxSwipeRotation = 40;
    float horizontalSensitivity = 1;
    float verticalSensitivity = 0.85f;
    float mouseSensitivityMultiplier = 0.5f;
    // The mode overwrites these three.
    float gyroRotationReduction = 0.2f;
    float rotationAngleBounds = 120;
    float swipeRotationSpeed = 0.8f;

    Ref<Object> _rotationTarget;
    Quat _playerRotation = NO_ROTATION;
    /// From the target to the origin of the orbit, in the player's frame.
    Vec3 _originalVectorAB{0};
    std::optional<Vec3> _targetCameraPosition;

    bool _gyroEnabled = false;
    Quat _gyroCorrection = NO_ROTATION;
    std::optional<Quat> _baselineGyroAttitude;
    std::optional<Quat> _latestGyroAttitude;
    std::optional<double> _outOfBoundsLastStarted;
    ShakeDampener _dampener;

    /// Degrees about the horizontal and the vertical axis.
    Vec2 _currentSwipeRotation{0};
    /// Set during a swipe.
    std::optional<Vec2> _lastInputPosition;
};

}  // namespace Velquor
