#pragma once

#include "world/camera/CameraMobileGyroscopeRotation.h"

namespace Velquor {

class AimConstraint;
class CameraMobileTarget;
class ConversationController;
class IntroController;

/// Points the phone camera at what matters in each state of the app, and starts and stops its orbit.
class CameraMobileLookAtController : public Component {
private:
    using CameraMode = CameraMobileGyroscopeRotation::CameraMode;

    /// Where an orbit starts: at the camera, or at the player, to whom the camera either drifts or jumps.
    enum class Origin { Camera, Player, PlayerAtOnce };

    void Describe(Fields& fields) override;
    void Created() override;
    void ListenToGlobeAndHome();
    void ListenToSession();
    void ListenToIntro();

    void SetupInitialAimConstraintForSpaceScene();
    void RestoreAimForSpaceScene();
    void SetupAimConstraintAndGyroForHomeScene();
    void SetupGyroRotationForIntroScene(Ref<IntroController> introController);
    void SetActiveConversation(Ref<ConversationController> conversation);
    /// Does nothing without a target. `purpose` is for the log.
    void Orbit(Ref<CameraMobileTarget> target, CameraMode mode, Origin origin, std::string_view purpose);
    void AimAt(const CameraMobileTarget& target);

    void DisableGyroRotation() { Release(false, false); }
    void DisableGyroRotationButKeepBaseline() { Release(true, false); }
    void DisableGyroRotationResetTransform() { Release(false, true); }
    void Release(bool keepBaseline, bool resetTransform);

    Ref<AimConstraint> aimConstraint;
    Ref<CameraMobileGyroscopeRotation> gyroscopeRotation;

    /// The conversation last announced as active, none once it has ended.
    Ref<ConversationController> _activeConversation;
};

}  // namespace Velquor
