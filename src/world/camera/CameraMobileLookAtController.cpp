/*
 * Turns events from the globe, home, intro and session states into two coupled actions: an aim
 * constraint that points the camera at a target, and a gyro orbit around that target. Handlers
 * that start an orbit go through Orbit, which aims first and then initialises the gyro component;
 * the two space scene handlers only aim. Handlers that stop go through Release, which switches
 * both off. Only source 0 of the constraint is ever written, so a new target replaces the one
 * before.
 */
#include "world/camera/CameraMobileLookAtController.h"

#include "app/GameManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/globe/EarthController.h"
#include "cityhome/globe/SpaceCameraAnimation.h"
#include "conversation/ConversationController.h"
#include "conversation/ConversationManager.h"
#include "conversation/session/SessionState.h"
#include "conversation/session/SessionSummaryState.h"
#include "conversation/stage/PlayerController.h"
#include "engine/animation/AimConstraint.h"
#include "onboarding/intro/IntroController.h"
#include "onboarding/intro/IntroStateOne.h"
#include "onboarding/intro/IntroStateTwo.h"
#include "world/camera/CameraMobileTarget.h"

namespace Velquor {
namespace {

using LookAt = CameraMobileLookAtController;

void LogSetUp(std::string_view purpose) {
    Log::Info("CameraMobileLookAtController: Setting up {}", purpose);
}

}  // namespace

VQ_REGISTER(CameraMobileLookAtController);

// Both references are used below without a null check, so they are declared as required.
void CameraMobileLookAtController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, aimConstraint, gyroscopeRotation);
}

// Listening alone would miss a conversation that became active before this component was created,
// so the current one is fetched once here. It may be null, which SetActiveConversation accepts.
void CameraMobileLookAtController::Created() {
    ListenToGlobeAndHome();
    ListenToSession();
    ListenToIntro();
    if (GameManager::Instance) SetActiveConversation(GameManager::Instance->ConversationManager->ActiveConversation);
}

void CameraMobileLookAtController::ListenToGlobeAndHome() {
    Listen(SpaceCameraAnimation::OnSetCameraTargetPosForSelectCityStart,
           &LookAt::SetupInitialAimConstraintForSpaceScene);
    Listen(SpaceCameraAnimation::OnConfirmCityAnimationStarted, &LookAt::DisableGyroRotationButKeepBaseline);
    Listen(SpaceCameraAnimation::OnConfirmCityCancelledAnimationFinished, &LookAt::RestoreAimForSpaceScene);
    Listen(CityHomeState::OnCityHomeSceneLoaded, &LookAt::SetupAimConstraintAndGyroForHomeScene);
}

// Choosing a character and choosing a mission each start their own orbit. Releases on the way
// between them keep the gyro baseline, while finishing the mission choice drops it. The start and
// end of a session and leaving the summary also reset the camera's transform.
void CameraMobileLookAtController::ListenToSession() {
    Listen(SessionState::OnSessionStarted, &LookAt::DisableGyroRotationResetTransform);
    Listen(SessionState::OnSessionEnded, &LookAt::DisableGyroRotationResetTransform);
    Listen(SessionState::OnChooseCharacterCameraTargetSet, [this](Ref<CameraMobileTarget> target) {
        Orbit(target, CameraMode::SessionStart, Origin::Player, "gyro rotation for choose character");
    });
    Listen(SessionState::OnChooseCharacterEnd, &LookAt::DisableGyroRotationButKeepBaseline);
    Listen(SessionState::OnChooseMissionCameraTargetSet, [this](Ref<CameraMobileTarget> target) {
        Orbit(target, CameraMode::SessionStart, Origin::Player, "gyro rotation for choose mission");
    });
    Listen(SessionState::OnFinishChooseMission, &LookAt::DisableGyroRotation);
    Listen(SessionState::OnBackToChooseCharacter, &LookAt::DisableGyroRotationButKeepBaseline);
    Listen(SessionState::OnStartReDrawCharacters, &LookAt::DisableGyroRotationButKeepBaseline);
    Listen(ConversationManager::OnActiveConversationChanged, &LookAt::SetActiveConversation);
    Listen(SessionSummaryState::OnSessionSummaryCameraTargetSet, [this](Ref<CameraMobileTarget> target) {
        Orbit(target, CameraMode::SessionEnd, Origin::PlayerAtOnce, "gyro rotation for session summary");
    });
    Listen(SessionSummaryState::OnSessionSummaryLeaveState, &LookAt::DisableGyroRotationResetTransform);
}

void CameraMobileLookAtController::ListenToIntro() {
    Listen(IntroStateOne::OnIntroControllerInstantiated, &LookAt::SetupGyroRotationForIntroScene);
    Listen(IntroStateTwo::OnIntroControllerInstantiated, &LookAt::SetupGyroRotationForIntroScene);
    Listen(IntroStateOne::OnIntroFinished, &LookAt::DisableGyroRotation);
    Listen(IntroStateTwo::OnRobotGone, [this](Ref<CameraMobileTarget> target) {
        Orbit(target, CameraMode::CityHome, Origin::Camera, "gyro rotation for home scene after intro");
    });
}

void CameraMobileLookAtController::SetupInitialAimConstraintForSpaceScene() {
    if (!CameraMobileTarget::LatestTarget) return;
    LogSetUp("initial aim constraint for space scene");
    AimAt(*CameraMobileTarget::LatestTarget);
    // AimAt has just set the full weight, so this must come after it; the tween then turns the
    // camera gradually instead of snapping it to the target.
    aimConstraint->weight = 0;
    AnimateValue(0.f, 1, EarthController::ANIMATE_INITIAL_ROTATION_DURATION, [this](float weight) {
        aimConstraint->weight = weight;
    }).SetEase(Ease::InOutCubic);
}

// There is no fade here: AimAt gives the constraint its full weight at once, after the release
// made when the confirm animation started.
void CameraMobileLookAtController::RestoreAimForSpaceScene() {
    if (!CameraMobileTarget::LatestTarget) return;
    LogSetUp("gyro rotation for space scene after confirm city animation");
    AimAt(*CameraMobileTarget::LatestTarget);
}

void CameraMobileLookAtController::SetupAimConstraintAndGyroForHomeScene() {
    Orbit(CameraMobileTarget::LatestTarget, CameraMode::CityHome, Origin::Camera,
          "aim constraint and gyro for home scene");
}

void CameraMobileLookAtController::SetupGyroRotationForIntroScene(Ref<IntroController> introController) {
    if (!introController) return;
    // Inactive objects are searched too, so a target that is still switched off at this moment is
    // found.
    const auto target = introController->FindInChildren<CameraMobileTarget>(Inactive::Include);
    Orbit(target, CameraMode::Conversation, Origin::Camera, "gyro rotation for intro scene");
}

// A null conversation is stored but stops nothing here: aim and orbit go on until a handler calls
// Release.
void CameraMobileLookAtController::SetActiveConversation(Ref<ConversationController> conversation) {
    _activeConversation = conversation;
    if (!conversation) return;
    const auto target = conversation->FindInChildren<CameraMobileTarget>();
    Orbit(target, CameraMode::Conversation, Origin::PlayerAtOnce, "gyro rotation for conversation scene");
}

void CameraMobileLookAtController::Orbit(Ref<CameraMobileTarget> target, CameraMode mode, Origin origin,
                                         std::string_view purpose) {
    if (!target) return;
    LogSetUp(purpose);
    AimAt(*target);
    std::optional<Vec3> originPosition;
    // The player is looked up only for the two player origins, so an orbit from the camera needs
    // no GameManager.
    if (origin != Origin::Camera) originPosition = GameManager::Instance->PlayerController->Self()->Position();
    gyroscopeRotation->Initialize(target->Self(), mode, originPosition, origin == Origin::PlayerAtOnce);
}

// Sets the weight as well as the source, because the space scene fade starts from 0, and activates
// the constraint because Release switches it off.
void CameraMobileLookAtController::AimAt(const CameraMobileTarget& target) {
    aimConstraint->SetSource(0, {target.Self()});
    aimConstraint->weight = 1;
    aimConstraint->SetActive(true);
}

// Source and weight of the constraint stay as they are; the next AimAt sets both.
void CameraMobileLookAtController::Release(bool keepBaseline, bool resetTransform) {
    aimConstraint->SetActive(false);
    gyroscopeRotation->Disable(keepBaseline, resetTransform);
}

}  // namespace Velquor
