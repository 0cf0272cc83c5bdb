/*
 * Opens the first half of the intro, passes the learner's answers to the backend while the robot
 * talks, and hands over to the first conversation. Interests, whether known from the start or just
 * chosen, lead to the draw of a character, which is kept as a task so that the talk need not wait
 * for it. `StartFirstConversation` waits for a microphone, then for that draw, reports the half as
 * finished and only then starts the session. It and the exit button both ask `BeginLeaving` first
 * and do nothing more when that refuses.
 */
#include "onboarding/intro/IntroStateOne.h"

#include "app/StateSwitchHelper.h"
#include "app/auth/AuthHelper.h"
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/LevelManager.h"
#include "backend/NetworkManager.h"
#include "conversation/session/SessionState.h"
#include "engine/audio/capture/Microphone.h"
#include "onboarding/intro/IntroController.h"
#include "services/AnalyticsManager.h"
#include "services/PermissionHelper.h"
#include "services/audio/AudioManager.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {
namespace {

constexpr const char* SESSION_KEY = "intro";
constexpr float SETTLING_SECONDS = 0.3f;
constexpr int FRAMES_BEFORE_UNCOVERING = 5;
constexpr float SESSION_START_SECONDS = 0.6f;
constexpr float EXIT_SECONDS = 0.3f;
/// As often as the sound devices are looked for.
constexpr float MICROPHONE_LOOK_SECONDS = 3;

}  // namespace

std::string IntroStateOne::SceneName() const {
    // The level is optional in the reply; without one there is no scene to name.
    return _startIntroDto->IntroLevel ? _startIntroDto->IntroLevel->StageScene : "";
}

void IntroStateOne::HandleSceneLoadFailed() {
    Log::Info("IntroStateOne: Failed to load scene.");
    _context->ErrorManager->ThrowNewError({}, "Failed to load scene.");
    ReturnToCitySelection();
}

void IntroStateOne::OnLeaveState() {
    BaseIntroState::OnLeaveState();
    _setInterestsTask.Stop();
    _microphoneWait.Stop();
    if (_drawIdealFirstCharacterTask) _drawIdealFirstCharacterTask->Stop();
    // Cleared as well as stopped, because a draw left over from this visit would keep
    // `StoreInterestsAndDraw` from making a new one on the next.
    _setInterestsTask = {};
    _drawIdealFirstCharacterTask.reset();
}

Task<> IntroStateOne::OpenIntro() {
    SetStage();
    _context->AudioManager->PlaySessionMusic();
    // The controller is announced before the session and before the talk, so that listeners know
    // it by the time the first step runs.
    OnIntroControllerInstantiated.Raise(_introController);
    OnIntroSessionStarted.Raise(*_startIntroDto);
    co_await Seconds(SETTLING_SECONDS);
    co_await _context->AssetLoadingManager->WaitForAllAssetsLoaded();

    // The talk is set going first and gets five frames before the teleport effect starts to
    // uncover the scene.
    _introController->BeginIntroOne(*_startIntroDto);
    co_await Frames(FRAMES_BEFORE_UNCOVERING);
    Teleport()->PlayTeleportInEffect();
    _context->AnalyticsManager->TriggerIntroPartOneStarted();
    // With interests already known the talk has no need to ask for them, so `SetInterests` may
    // never be called and the draw has to start here.
    if (!_startIntroDto->ExistingInterests.empty()) _drawIdealFirstCharacterTask = DrawIdealFirstCharacter();
}

void IntroStateOne::UpdatePlayerName(const std::string& name) {
    _context->NetworkManager->UpdateProfile({.PlayerName = name}).Start();
}

void IntroStateOne::SetInitialLanguageSkill(SkillSelfAssessment skill) {
    const std::string& language = GetCityDto().Language.ShortName;
    _context->NetworkManager->SetInitialLanguageSkill({.LanguageShortName = language, .SelfAssessment = skill}).Start();
}

void IntroStateOne::SetInterests(const std::vector<IntroConfiguration::InterestOption>& interests) {
    std::vector<std::string> keys;
    for (const auto& interest : interests) keys.push_back(interest.interestKey);
    // Kept as a member because `AwaitFirstCharacter` has to wait until the interests are stored
    // and the draw has begun.
    _setInterestsTask = StoreInterestsAndDraw(keys);
}

// Takes the keys by value: the coroutine goes on after `SetInterests` has returned and its local
// list is gone.
Task<> IntroStateOne::StoreInterestsAndDraw(std::vector<std::string> interestKeys) {
    // The reply is not looked at, so a failed store still leads to a draw, and the learner can
    // still get a character.
    co_await _context->NetworkManager->SetProfileInterests({.InterestKeys = interestKeys}).Start();
    // The state may have been left during the request. The second test keeps a draw that
    // `OpenIntro` has already started from being replaced.
    if (IsCurrent() && !_drawIdealFirstCharacterTask) _drawIdealFirstCharacterTask = DrawIdealFirstCharacter();
}

// Returns the whole response rather than the character, so that whoever awaits the task later can
// still tell a failure from a result.
Task<IntroStateOne::DrawResponse> IntroStateOne::DrawIdealFirstCharacter() {
    const auto response =
        co_await _context->NetworkManager->DrawIdealFirstCharacter({.CityId = GetCityDto().Id}).Start();
    if (response.IsSuccess()) {
        OnIdealFirstCharacterDrawn.Raise(response.Body);
    } else if (!AuthHelper::HasLoginTakenOver(response)) {
        // Left out when the login has taken over, since the failure is then dealt with there.
        ReportFailedDraw();
    }
    co_return response;
}

Task<std::optional<std::string>> IntroStateOne::AwaitFirstCharacter() {
    // This wait must come before the test below. The interests task is what creates the draw task,
    // so a learner who has only just confirmed the interests would otherwise seem to have no draw
    // at all.
    co_await _setInterestsTask;
    if (!_drawIdealFirstCharacterTask) co_return std::nullopt;
    const DrawResponse draw = co_await *_drawIdealFirstCharacterTask;
    if (draw.HasError()) co_return std::nullopt;
    co_return draw.Body.CharacterUuid;
}

void IntroStateOne::ReportFailedDraw() {
    Log::Info("IntroStateOne: Failed to draw ideal first character.");
    _context->ErrorManager->ThrowNewError({}, "Failed to draw ideal first character.");
}

Task<> IntroStateOne::StartFirstConversation() {
    // A second call while the first still waits for a microphone ends here, so that only one of
    // them goes on to leave the intro.
    if (!_microphoneWait.IsDone()) co_return;
    _microphoneWait = AwaitMicrophone();
    co_await _microphoneWait;
    // Asked only after the wait, so that the exit button still works while the learner has no
    // microphone. If the exit came first, this call stops here.
    if (!BeginLeaving()) co_return;
    _context->AudioManager->StopMusic();
    Teleport()->PlayTeleportOutEffect();

    // The draw has usually been running since the interests were known; the teleport effect,
    // already started, covers what is left of it.
    const std::optional<std::string> characterUuid = co_await AwaitFirstCharacter();
    if (!characterUuid) {
        ReportFailedDraw();
        co_return ReturnToCitySelection();
    }

    _context->AnalyticsManager->TriggerIntroPartOneCompleted();
    const FinishIntroDto request{.IntroType = IntroType::Part1, .CityId = GetCityDto().Id};
    // The half is reported as finished before the session starts. If the report fails, no session
    // is started and the learner goes back to the cities.
    const auto finish = co_await _context->NetworkManager->FinishIntro(request).Start();
    if (finish.HasError()) co_return ReturnToCitySelection();
    co_await StartSession(*characterUuid);
}

// Returns at once if the platform asks for the permission or a microphone is there. Otherwise it
// looks again every three seconds, so one plugged in just after a look is noticed up to three
// seconds later. It has no time limit: without a microphone, only leaving the state ends the wait.
Task<> IntroStateOne::AwaitMicrophone() {
    // The first conversation is spoken, and the session would turn a learner without a microphone away to the cities.
    // Where the platform asks for the permission, the session asks.
    if (PermissionHelper::AsksForMicrophone() || Microphone::IsAvailable()) co_return;
    Log::Warning("IntroStateOne: No microphone for the first conversation; waiting for one");
    // The words stay until a microphone comes, at the foot of the screen, clear of the quick settings.
    _introController->ShowMicrophoneWait(true);
    // Takes the message away however the coroutine ends. The guard holds the controller itself,
    // not the state, and tests it because the controller may be gone by then.
    const ScopeGuard endWait([controller = _introController] {
        if (controller) controller->ShowMicrophoneWait(false);
    });
    while (!Microphone::IsAvailable()) co_await RealSeconds(MICROPHONE_LOOK_SECONDS);
    Log::Info("IntroStateOne: A microphone is there; the first conversation begins");
}

Task<> IntroStateOne::StartSession(std::string characterUuid) {
    // Listens before the start, because the event can be raised while `StartSession` is still
    // being awaited.
    Listen(SessionState::OnSessionStarted, &IntroStateOne::CleanupAfterSessionStarted);
    const StartSessionV2Dto request{
        .LevelId = _startIntroDto->IntroLevel->Id, .SpecialSessionKey = SESSION_KEY, .CharacterUuid = characterUuid};
    co_await StateSwitchHelper::StartSession(_context, request, SESSION_START_SECONDS);
    // Success is judged by which state is current afterwards. The listener needs no removal on
    // this path, as `CleanupAfterSessionStarted` removes it.
    if (_context->SessionState->IsCurrent()) co_return OnIntroFinished.Raise();

    // Without this, a session started later from elsewhere would still run this state's cleanup.
    StopListening(SessionState::OnSessionStarted);
    ReturnToCitySelection();
}

void IntroStateOne::CleanupAfterSessionStarted() {
    // The robot stays until the session has really started, so a failed start does not remove it
    // here.
    if (_introController) _introController->Self()->Destroy();
    StopListening(SessionState::OnSessionStarted);
}

void IntroStateOne::HandleExitButtonClicked() {
    // Refused once `StartFirstConversation` has begun to leave, so that a late click cannot cancel
    // a half that is being finished.
    if (!BeginLeaving()) return;
    _context->AnalyticsManager->TriggerIntroPartOneCancelled();
    CancelIntro(IntroType::Part1, EXIT_SECONDS);
}

}  // namespace Velquor
