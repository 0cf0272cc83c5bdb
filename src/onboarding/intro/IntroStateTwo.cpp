/*
 * Runs the second half of the intro in the city home scene, passes the learner's motivation and
 * ambition to the backend, and ends by switching to the city home. `FinishIntro` sends its report
 * while the robot teleports out, then stores the city and language from the reply before it
 * switches states. The robot's object and the intro's sound bank are removed a few seconds after
 * the switch, by a task that nobody awaits.
 */
#include "onboarding/intro/IntroStateTwo.h"

#include "app/managers/AssetLoadingManager.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/LevelManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "onboarding/intro/IntroController.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"
#include "ui/common/transitions/TeleportEffectController.h"
#include "world/camera/CameraMobileTarget.h"

namespace Velquor {
namespace {

constexpr float SETTLING_SECONDS = 0.2f;
constexpr float UNCOVERING_SECONDS = 0.3f;
constexpr float ROBOT_LINGER_SECONDS = 3;
constexpr float EXIT_SECONDS = 0.2f;

// Gives the first camera target that is not part of the robot's own object, which is about to be
// destroyed. The result is empty if there is none, and `OnRobotGone` then carries that empty
// reference.
Ref<CameraMobileTarget> FindCameraTargetOutside(const Object& robotIntro) {
    for (const Ref<CameraMobileTarget>& target : Scenes::FindAll<CameraMobileTarget>()) {
        if (!target->Self()->IsWithin(robotIntro)) return target;
    }
    Log::Warning("Could not find a CameraMobileTarget that is not a child of the robot");
    return {};
}

}  // namespace

std::string IntroStateTwo::SceneName() const {
    return LevelManager::SCENE_CITY_HOME;
}

void IntroStateTwo::HandleSceneLoadFailed() {
    Log::Info("IntroStateTwo: Failed to load scene.");
    _context->ErrorManager->ThrowNewError({}, "Failed to load scene. Try restarting the app.");
}

Task<> IntroStateTwo::OpenIntro() {
    // Loaded ahead of the wait for assets below. `RemoveRobotLater` is the counterpart that
    // unloads it.
    _context->AudioManager->LoadIntroBank();
    SetStage();
    OnIntroControllerInstantiated.Raise(_introController);
    OnIntroSessionStarted.Raise(*_startIntroDto);
    co_await Seconds(SETTLING_SECONDS);
    Log::Info("IntroState2: Waiting for all assets to be loaded");
    co_await _context->AssetLoadingManager->WaitForAllAssetsLoaded();
    Log::Info("IntroState2: All assets loaded");

    Teleport()->PlayTeleportInEffect();
    _context->AudioManager->PlaySessionMusic();
    // The talk starts 0.3 seconds into the teleport effect, so the first line falls when the scene
    // is coming into view. The first half does it the other way round.
    co_await Seconds(UNCOVERING_SECONDS);
    _introController->BeginIntroTwo(*_startIntroDto);
    _context->AnalyticsManager->TriggerIntroPartTwoStarted();
}

void IntroStateTwo::OnLeaveState() {
    BaseIntroState::OnLeaveState();
    // The two setters test this reply to tell whether the state is still open, so clearing it is
    // what makes them drop late answers.
    _startIntroDto.reset();
}

void IntroStateTwo::SetLanguageMotivation(LearningMotivation motivation) {
    if (!_startIntroDto) return;
    // Answers are stored per language, and the language is that of the intro's city.
    const std::string& language = GetCityDto().Language.ShortName;
    _context->NetworkManager->SetLanguageMotivation({.LanguageShortName = language, .Motivation = motivation}).Start();
}

void IntroStateTwo::SetLanguageAmbition(LearningAmbition ambition) {
    if (!_startIntroDto) return;
    const std::string& language = GetCityDto().Language.ShortName;
    _context->NetworkManager->SetLanguageAmbition({.LanguageShortName = language, .Ambition = ambition}).Start();
}

Task<> IntroStateTwo::FinishIntro() {
    if (!BeginLeaving()) co_return;
    // Taken now because it is needed after the switch, when this state has already been left.
    const Ref<Object> robotIntro = _introController->Self();
    // Started here but awaited only further down, so that the robot's exit and the end of the
    // music do not wait for the network.
    const auto finishing =
        _context->NetworkManager->FinishIntro({.IntroType = IntroType::Part2, .CityId = GetCityDto().Id}).Start();
    _context->AnalyticsManager->TriggerIntroPartTwoCompleted();
    _introController->TeleportOutRobot();
    _context->AudioManager->StopMusic();

    const auto finish = co_await finishing;
    // On failure nothing is stored and the city home is not entered.
    if (finish.HasError()) co_return ReturnToCitySelection();
    // Must come before the switch, so that the city home finds the chosen city and target language
    // in place.
    StoreSelectedCity(finish.Body.ProfileGameDto);
    _context->SwitchToState(_context->CityHomeState);
    OnIntroFinished.Raise();
    // Not awaited: it runs on by itself and holds its own reference to the robot.
    RemoveRobotLater(robotIntro);
}

void IntroStateTwo::StoreSelectedCity(const ProfileGameDto& profile) {
    const CityGameDto& city = GetCityDto();
    PreferencesManager& preferences = *_context->PreferencesManager;
    // The backend's choice wins, and each value falls back on its own. A profile with no selected
    // city and no target language yields the id, key, name and language of the intro's city.
    preferences.SetSelectedCityId(profile.SelectedCityId.value_or(city.Id));
    preferences.SetSelectedCityKey(profile.SelectedCity ? profile.SelectedCity->Key : city.Key);
    preferences.SetSelectedCityName(profile.SelectedCity ? profile.SelectedCity->Name : city.Name);

    const auto& language = profile.SelectedTargetLanguage;
    _context->LocalizationManager->SetTargetLanguage(language ? language->ShortName : city.Language.ShortName);
}

Task<> IntroStateTwo::RemoveRobotLater(Ref<Object> robotIntro) {
    co_await Seconds(ROBOT_LINGER_SECONDS);
    // By now another scene may have taken over the camera and the sound bank.
    if (!robotIntro) co_return;
    // Raised while the robot still exists: the search needs its object for comparison, and the
    // camera gets a new target before the old one is destroyed.
    OnRobotGone.Raise(FindCameraTargetOutside(*robotIntro));
    robotIntro->Destroy();
    _context->AudioManager->UnloadIntroBank();
}

void IntroStateTwo::HandleExitButtonClicked() {
    // Once `FinishIntro` has begun to leave, the click is ignored and the half is not reported as
    // cancelled.
    if (!BeginLeaving()) return;
    _context->AnalyticsManager->TriggerIntroPartTwoCancelled();
    CancelIntro(IntroType::Part2, EXIT_SECONDS);
}

}  // namespace Velquor
