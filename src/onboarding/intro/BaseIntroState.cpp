/*
 * Brings the learner into the intro scene, sets the stage there and provides the way back to city
 * selection. Entering needs the DTO from `Initialize`; it loads the scene or reuses the active
 * one, and both paths meet in `OnSceneLoaded`, which starts the subclass's `OpenIntro`. That task
 * is kept so that leaving the state can stop it. `SetStage` and `CancelIntro` are building blocks
 * for the subclasses.
 */
#include "onboarding/intro/BaseIntroState.h"

#include "app/auth/AuthHelper.h"
#include "app/managers/LevelManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/managers/VrManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/globe/SelectCityState.h"
#include "conversation/stage/PlayerController.h"
#include "conversation/stage/SpotController.h"
#include "onboarding/intro/IntroController.h"
#include "onboarding/tutorial/TutorialHintsManager.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {
namespace {

constexpr const char* SPOT_KEY = "Introduction.0";

Ref<Spot> FindIntroSpot() {
    const Ref<SpotController> spots = Scenes::Find<SpotController>();
    if (!spots) throw std::runtime_error("Could not find SpotController");
    const Ref<Spot> spot = spots->GetSpot(SPOT_KEY);
    if (!spot) throw std::runtime_error(fmt::format("Could not find spot {}", SPOT_KEY));
    return spot;
}

}  // namespace

void BaseIntroState::OnEnterState() {
    // The state object can be entered again, and without this reset `BeginLeaving` would refuse on
    // a second visit.
    _isLeaving = false;
    LoadScene();
}

void BaseIntroState::OnLeaveState() {
    _opening.Stop();
}

Task<> BaseIntroState::LoadScene() {
    if (!_startIntroDto) throw std::runtime_error("IntroState must be initialized before you can switch to it");
    // With the scene already active nothing is loaded, so the handler is called directly to start
    // the opening.
    if (_context->LevelManager->IsSceneActive(SceneName())) {
        OnSceneLoaded(SceneName(), SceneLoadMode::Single);
        co_return;
    }
    const auto load = co_await _context->LevelManager->LoadScene(SceneName());
    if (!load.Success) HandleSceneLoadFailed();
}

void BaseIntroState::OnSceneLoaded(const std::string& scene, SceneLoadMode) {
    if (!_startIntroDto || scene != SceneName()) return;
    // A repeated callback for the same scene must not leave two openings working on one stage.
    _opening.Stop();
    _opening = OpenIntro();
}

Ref<TeleportEffectController> BaseIntroState::Teleport() const {
    return _context->PlayerController->GetTeleportEffectController();
}

void BaseIntroState::SetStage() {
    Teleport()->ShowFadeScreenInstant();
    Teleport()->ShowLoadingScreenUIInstant();
    if (MultiplatformManager::IsVR()) _context->VrManager->AdjustOffsetToReachTargetPlayerHeight();

    _spot = FindIntroSpot();
    PlayerController& player = *_context->PlayerController;
    const Object& learnerPlace = *_spot->GetPlayerPositionTransform();
    // The ground offset is turned into the place's own orientation before it is added. For an
    // unrotated place at (2, 0, 3) and an offset of (0, 1.6, 0), the player is set to (2, 1.6, 3).
    const Vec3 eyes = learnerPlace.Position() + learnerPlace.ToWorldDirection(player.GetPlayerGroundOffset());
    player.SetPlayerPosition(eyes, learnerPlace.Rotation());

    // A scene that was not loaded anew may still hold the robot of an earlier visit.
    if (_introController) _introController->Self()->DestroyNow();
    const Object& robotPlace = *_spot->GetCharacterPositionTransform();
    const Pose pose{robotPlace.Position(), robotPlace.Rotation()};
    _introController =
        Instantiate(_context->TutorialHintsManager->RobotIntroTemplate, {}, pose)->Find<IntroController>();
}

Task<> BaseIntroState::CancelIntro(IntroType type, float minimumSeconds) {
    const auto call = _context->NetworkManager->CancelIntro({.IntroType = type, .CityId = GetCityDto().Id});
    // The effect begins before the request is awaited, so the view is already on its way out while
    // the call runs.
    Teleport()->PlayTeleportOutEffect();
    co_await WithMinimumDelay(call.Start(), minimumSeconds);
    ReturnToCitySelection();
}

void BaseIntroState::ReturnToCitySelection() {
    // `CancelIntro` gets here after a wait, in which the current state or the need for a login may
    // have changed.
    if (IsCurrent() && !AuthHelper::IsLoginRequired()) _context->SwitchToState(_context->SelectCityState);
}

}  // namespace Velquor
