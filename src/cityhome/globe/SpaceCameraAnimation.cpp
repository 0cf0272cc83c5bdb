/*
 * Puts the camera's target at one of three places and turns the player to face it. The turns share
 * `TurnTowards`, which keeps a single tween, so a new turn replaces the running one. Confirming
 * and cancelling raise one event as the turn starts and another when it completes.
 */
#include "cityhome/globe/SpaceCameraAnimation.h"

#include "app/managers/MultiplatformManager.h"
#include "cityhome/globe/EarthController.h"
#include "conversation/stage/PlayerController.h"
#include "onboarding/FirstStartState.h"
#include "world/camera/CameraMobileLookAtController.h"

namespace Velquor {

VQ_REGISTER(SpaceCameraAnimation);

void SpaceCameraAnimation::Describe(Fields& fields) {
    VQ_REQUIRED(fields, target);
    VQ_FIELDS(fields, selectCityCameraTargetPosition, confirmCityCameraTargetPosition);
}

void SpaceCameraAnimation::Created() {
    // Read before any method here moves the target, so the place set up in the scene serves as the
    // one for the start screen.
    _firstStartTargetPosition = target->LocalPosition();
    // A login that expires over the globe leads back to the start screen within this scene.
    Listen(FirstStartState::OnStateStarted, &SpaceCameraAnimation::ReturnToFirstStart);
}

void SpaceCameraAnimation::ReturnToFirstStart() {
    // A target that was never moved needs no turn. Otherwise the duration of 0 makes the player
    // face it without a visible sweep.
    if (target->LocalPosition() != _firstStartTargetPosition) TurnTowards(_firstStartTargetPosition, 0);
}

void SpaceCameraAnimation::SetCameraTargetPosForSelectCityStart() {
    target->SetLocalPosition(selectCityCameraTargetPosition);
    OnSetCameraTargetPosForSelectCityStart.Raise();
    // The phone's camera follows the target by itself, but a headset would keep looking past the globe.
    if (MultiplatformManager::IsVR())
        TurnTowards(selectCityCameraTargetPosition, EarthController::ANIMATE_INITIAL_ROTATION_DURATION);
}

void SpaceCameraAnimation::AnimateCameraToConfirmCity() {
    OnConfirmCityAnimationStarted.Raise();
    TurnTowards(confirmCityCameraTargetPosition, EarthController::ANIMATE_ROTATION_DURATION).OnComplete([] {
        OnConfirmCityAnimationFinished.Raise();
    });
}

void SpaceCameraAnimation::AnimateCameraToCancelConfirmCity() {
    OnConfirmCityCancelledAnimationStarted.Raise();
    TurnTowards(selectCityCameraTargetPosition, EarthController::ANIMATE_CONFIRM_CANCELLED_DURATION).OnComplete([] {
        OnConfirmCityCancelledAnimationFinished.Raise();
    });
}

Tween SpaceCameraAnimation::TurnTowards(Vec3 targetPosition, float duration) {
    // The target jumps at once and only the player's rotation is animated. The world position is
    // read after this, as it depends on the local one.
    target->SetLocalPosition(targetPosition);
    const Quat rotation = CalculateTargetRotationForPlayer(target->Position());
    // Two tweens on the same rotation would pull against each other.
    _animateRotationSequence.Kill();
    _animateRotationSequence =
        Animate(GameManager::Instance->PlayerController->Self(), Prop::Rotation, rotation, duration);
    return _animateRotationSequence.SetEase(Ease::OutCubic);
}

Quat SpaceCameraAnimation::CalculateTargetRotationForPlayer(Vec3 targetPosition) {
    const Ref<Object> camera = GameManager::Instance->PlayerController->GetCameraMobileLookAtController()->Self();
    // The camera's world rotation is the player's times the camera's local one, so the local part
    // is divided out. To look 90 degrees round with a camera already turned by 30, the player
    // turns to 60.
    return LookRotation(targetPosition - camera->Position()) * glm::inverse(camera->LocalRotation());
}

}  // namespace Velquor
