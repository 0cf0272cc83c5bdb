/*
 * Points the session's camera by rotating the player rather than the camera itself. The two
 * Animate methods hand a point, a field of view and a callback to Turn, which runs rotation and
 * zoom side by side and then announces the target; the Prepare methods set their field of view at
 * once. PrepareCameraForChooseCharacter has to come first, because it makes the target to which
 * AnimateCameraBackToChooseCharacter returns.
 */
#include "conversation/session/SessionCamera.h"

#include "app/managers/CameraManager.h"
#include "conversation/session/SessionState.h"
#include "conversation/stage/PlayerController.h"
#include "world/camera/CameraMobileLookAtController.h"
#include "world/camera/CameraMobileTarget.h"

namespace Velquor {
namespace {

constexpr float GROUP_FIELD_OF_VIEW = 70;
constexpr float CHARACTER_FIELD_OF_VIEW = 45;
constexpr float CONVERSATION_FIELD_OF_VIEW = 60;

/// The rotation of the player with which the phone camera, as it is turned now, faces the point.
Quat CalculateTargetRotationForPlayer(const PlayerController& player, Vec3 point) {
    const auto lookAtController = player.GetCameraMobileLookAtController();
    const Ref<Object> eye = lookAtController ? lookAtController->Self() : player.Self();
    const Quat facing = LookRotation(point - eye->Position());
    // The eye's rotation is the player's times its own local one, so the local one is divided out.
    // If the phone is already turned 30 degrees to the right, the player has to turn 30 degrees
    // less. Without a look-at controller the player itself is the eye.
    return lookAtController ? facing * glm::inverse(eye->LocalRotation()) : facing;
}

void SetFieldOfView(float degrees) {
    GameManager::Instance->CameraManager->SetFieldOfView(degrees);
}

}  // namespace

void SessionCamera::PrepareCameraForChooseCharacter(const SessionCharacterPlacementHelper::Placements& placements,
                                                    Ref<View> view) {
    using Helper = SessionCharacterPlacementHelper;
    // A turn still running would go on writing the field of view and overwrite the one set next.
    StopTurning();
    SetFieldOfView(GROUP_FIELD_OF_VIEW);

    const Vec3 center = Helper::CalculateAveragePositionForCharacterPlacements(placements);
    const Vec3 player = GameManager::Instance->PlayerController->Self()->Position();
    const Ref<Object> target = Object::Create("CameraGyroTarget");
    // The target floats above the ground amid the group, at the height that suits the view and the
    // player's present position.
    target->SetPosition(center + Helper::CalculateIdealOffsetForCameraRotation(view, player, center));
    _cameraTargetChooseCharacter = target->Add<CameraMobileTarget>();
    SessionState::OnChooseCharacterCameraTargetSet.Raise(_cameraTargetChooseCharacter);
}

void SessionCamera::AnimateCameraToFaceCharacter(Ref<Object> character, float duration) {
    const auto target = character->FindInChildren<CameraMobileTarget>();
    // A character without a target is still faced, at its own position; the warning then takes the
    // place of the event once the turn is over.
    Turn((target ? target->Self() : character)->Position(), CHARACTER_FIELD_OF_VIEW, duration, [target] {
        if (!target) return Log::Warning("Could not find CameraMobileTarget");
        SessionState::OnChooseMissionCameraTargetSet.Raise(target);
    });
}

void SessionCamera::AnimateCameraBackToChooseCharacter(float duration) {
    if (!_cameraTargetChooseCharacter) return;
    Turn(_cameraTargetChooseCharacter->Self()->Position(), GROUP_FIELD_OF_VIEW, duration,
         [this] { SessionState::OnChooseCharacterCameraTargetSet.Raise(_cameraTargetChooseCharacter); });
}

void SessionCamera::PrepareCameraForConversation() {
    StopTurning();
    SetFieldOfView(CONVERSATION_FIELD_OF_VIEW);
}

void SessionCamera::DestroyGroupTarget() {
    if (_cameraTargetChooseCharacter) _cameraTargetChooseCharacter->Self()->Destroy();
}

void SessionCamera::Turn(Vec3 point, float fieldOfView, float duration, std::function<void()> onComplete) {
    StopTurning();
    const PlayerController& player = *GameManager::Instance->PlayerController;
    // The goal is worked out once, from the eye's present position and rotation, and is not
    // followed up during the turn. The zoom likewise starts from the present field of view, so a
    // turn that replaces another does not jump.
    const Quat rotation = CalculateTargetRotationForPlayer(player, point);
    const float current = GameManager::Instance->CameraManager->GetFieldOfView();
    _cameraAnimationSequence =
        NewSequence()
            .Append(Animate(player.Self(), Prop::Rotation, rotation, duration).SetEase(Ease::InOutCubic))
            .Join(AnimateValue(current, fieldOfView, duration, SetFieldOfView).SetEase(Ease::InOutCubic))
            .OnComplete(std::move(onComplete));
}

}  // namespace Velquor
