// Entering and leaving a session, and the start and the end of its conversation.

#include "conversation/session/SessionState.h"

#include "app/auth/AuthHelper.h"
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/LevelManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/managers/PreferencesManager.h"
#include "app/managers/VrManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/globe/SelectCityState.h"
#include "conversation/ConversationController.h"
#include "conversation/ConversationManager.h"
#include "conversation/session/SessionSummaryState.h"
#include "conversation/stage/PlayerController.h"
#include "conversation/stage/SpotController.h"
#include "conversation/stage/ViewController.h"
#include "engine/core/NumberFormat.h"
#include "platform/ErrorReporting.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/PermissionHelper.h"
#include "services/audio/AudioManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/images/CharacterProfileImage.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {
namespace {

using LoadingUIType = TeleportEffectController::LoadingUIType;

constexpr float SCENE_ERROR_SECONDS = 2;
constexpr float PERMISSION_ERROR_SECONDS = 4;
constexpr float PAUSE_BEFORE_COVERING_SECONDS = 0.1f;
constexpr float COVERING_SECONDS = 0.2f;
constexpr float MIN_COVERED_SECONDS = 0.6f;
/// Opening the microphone may stall a few frames, which should pass behind the cover.
constexpr int MICROPHONE_START_FRAMES = 10;
constexpr float PAUSE_BEFORE_SUMMARY_SECONDS = 0.3f;

// A half goes to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
int WholeSeconds(float seconds) {
    return static_cast<int>(NumberFormat::RoundHalfToEven(seconds));
}

}  // namespace

// Takes what both kinds of reply have in common; each must have these four members under the same
// names.
template <class Reply>
void SessionState::StoreSession(const Reply& reply) {
    _activeSession = reply.Session;
    _city = reply.City;
    _cityWeatherInfo = reply.CityWeatherInfo;
    _seasonalEvents = reply.SeasonalEvents;
}

// An absent uuid and an empty one both count as none. The fields of a continued session are not
// touched here: OnLeaveState has to clear them, or a new session would be taken for a continued
// one.
void SessionState::Initialize(const StartSessionV2ResponseDto& startSessionDto) {
    StoreSession(startSessionDto);
    _allSessionCharacters = startSessionDto.Characters;
    _hasPreselectedCharacter = !startSessionDto.ChosenCharacterUuid.value_or("").empty();
    _comingFromNotificationCharacterMessage = !startSessionDto.NotificationCharacterMessageUuid.value_or("").empty();
}

// Character and mission are already settled here, so both choices are skipped. The conversation's
// uuid later makes CreateConversation continue instead of start; a missing spot uuid becomes
// empty.
void SessionState::Initialize(const ContinueSessionResponseDto& continueSessionResponseDto) {
    StoreSession(continueSessionResponseDto);
    _allSessionCharacters = {continueSessionResponseDto.Character};
    _hasPreselectedCharacter = true;
    _comingFromContinueSession = true;
    _continueConversationUuid = continueSessionResponseDto.ConversationUuid;
    _continueConversationSpotUuid = continueSessionResponseDto.SpotUuid.value_or("");
    _activeMission = continueSessionResponseDto.Mission;
}

SessionState::SessionInfoEventArgs SessionState::SessionInfo() const {
    return {_city, _cityWeatherInfo, _seasonalEvents, _activeSession.value_or(SessionGameDto{})};
}

// Gives 0 before StartSession has begun measuring and again after Close, which is why Close hands
// its result on.
int SessionState::GetCurrentSessionDurationSeconds() const {
    return _durationMeasurement ? WholeSeconds(_durationMeasurement->GetCurrentDuration()) : 0;
}

// One of the Initialize methods must have run first. Entering does not wait for the permission or
// the scene.
void SessionState::OnEnterState() {
    Log::Info("SessionState: OnEnterState");
    if (!_activeSession) throw std::logic_error("SessionState must be initialized before you can switch to it");
    AskForMicrophoneAndLoadScene();
}

Task<> SessionState::AskForMicrophoneAndLoadScene() {
    // Turns the two callbacks into one value to wait for; the flow stays here until one of them
    // has answered.
    const TaskSource<bool> isGranted;
    PermissionHelper::RequestMicrophonePermission([isGranted] { isGranted.Complete(true); },
                                                  [isGranted] { isGranted.Complete(false); });
    if (!co_await isGranted.GetTask()) co_return co_await HandleMicrophonePermissionDenied();
    // Success needs nothing more here, because the session is started by LoadScene itself or by
    // OnSceneLoaded. On failure the message gets two seconds before the state changes.
    if (co_await LoadScene()) co_return;

    Log::Error("SessionState: Failed to load scene.");
    _context->ErrorManager->ThrowNewError({}, "Failed to load scene. Try again later.", false);
    _context->AnalyticsManager->TriggerFailedToLoadScene();
    co_await Seconds(SCENE_ERROR_SECONDS);
    SwitchToPreviousState();
}

Task<> SessionState::HandleMicrophonePermissionDenied() {
    _context->ErrorManager->ThrowNewError({}, PermissionHelper::MicrophoneRefusedText(), true);
    Log::Error("SessionState: Microphone permission denied");
    _context->AnalyticsManager->TriggerMicrophonePermissionMissing();
    co_await Seconds(PERMISSION_ERROR_SECONDS);
    SwitchToPreviousState();
}

void SessionState::SwitchToPreviousState() {
    if (_context->PreferencesManager->GetSelectedCityId()) {
        _context->SwitchToState(_context->CityHomeState);
    } else {
        _context->SwitchToState(_context->SelectCityState);
    }
}

// Starts the session directly if its scene is already active, since nothing is loaded then and
// OnSceneLoaded is not awaited. Otherwise OnSceneLoaded starts it. The result tells whether the
// scene is there, not whether the session could start.
Task<bool> SessionState::LoadScene() {
    const std::string scene = _activeSession->Level.StageScene;
    Log::Info("SessionState: LoadScene {}", scene);
    ErrorReporting::AddBreadcrumb("LoadScene " + scene, "Session");
    if (!_context->LevelManager->IsSceneActive(scene)) {
        co_return (co_await _context->LevelManager->LoadScene(scene)).Success;
    }
    StartSession();
    co_return true;
}

void SessionState::OnSceneLoaded(const std::string& scene, SceneLoadMode mode) {
    Log::Info("SessionState: on scene loaded! {}", scene);
    // The cover comes before the session starts, so that the scene is not seen while the stage is
    // being prepared.
    Teleport().ShowFadeScreenInstant();
    Teleport().ShowLoadingScreenUIInstant(LoadingUIType::Full);
    // The state before this one may still have had a scene on its way.
    if (_activeSession && scene == _activeSession->Level.StageScene) StartSession();
}

Task<> SessionState::StartSession() {
    Log::Info("SessionState: StartSession");
    OnSessionStarted.Raise(SessionInfo());
    if (MultiplatformManager::IsVR()) _context->VrManager->AdjustOffsetToReachTargetPlayerHeight();
    // The controllers belong to the loaded scene, so they are looked up for each session.
    _viewController = Scenes::Find<ViewController>();
    _spotController = Scenes::Find<SpotController>();
    if (!_viewController) co_return GiveUp("Could not find ViewController");
    if (!_spotController) co_return GiveUp("Could not find SpotController");
    if (_allSessionCharacters.empty()) co_return GiveUp("The session has no characters");

    co_await _context->AssetLoadingManager->WaitForAllAssetsLoaded();
    // Measuring begins after the assets have loaded, so loading time does not count, but the
    // choice of character and mission does. It must precede _isOpen, because Close and
    // LeaveForLater use the measurement without checking it.
    _durationMeasurement.emplace().Start(_activeSession->Uuid);
    _isOpen = true;
    // A continued session goes straight to its conversation, an intro takes its first character
    // and goes to the missions, and any other begins with the choice.
    if (_comingFromContinueSession) {
        ResumeConversation();
    } else if (IsIntro()) {
        _activeSessionCharacter = {.CharacterInfo = _allSessionCharacters.front()};
        StartDrawMissions(0, false);
    } else {
        OpenChoice();
    }
}

void SessionState::ResumeConversation() {
    const Ref<Spot> spot = _spotController->GetSpotByUuid(_continueConversationSpotUuid);
    // A spot that cannot be found does not end the session: StartConversation then picks a random
    // one.
    if (!spot) Log::Warning("Could not find spot with uuid: {}", _continueConversationSpotUuid);
    StartConversation(_allSessionCharacters.front(), true, spot);
}

void SessionState::Leave() {
    if (IsIntro()) {
        _context->SwitchToState(_context->SelectCityState);
    } else {
        _context->SwitchToState(_context->CityHomeState);
    }
}

void SessionState::GiveUp(std::string_view reason) {
    Log::Error("SessionState: {}", reason);
    Leave();
}

void SessionState::GiveUpAfter(const ResponseStatus& response) {
    if (!AuthHelper::HasLoginTakenOver(response)) Leave();
}

void SessionState::OnApplicationPause(bool pauseStatus) {
    // There is nothing to pause before the session has started or after Close.
    if (!_durationMeasurement) return;
    if (pauseStatus) {
        _durationMeasurement->Pause();
    } else {
        _durationMeasurement->Resume();
    }
}

void SessionState::OnLeaveState() {
    // The event comes first because SessionInfo reads the session that is cleared below;
    // afterwards it would carry an empty one.
    OnSessionEnded.Raise(SessionInfo());
    // Flows must stop before the fields are cleared, since they use the session and the
    // conversation without checking them again after a wait.
    StopFlows();
    _camera.StopTurning();
    _destroyCharacterUI.Kill();
    _destroyMissionUI.Kill();
    if (_conversationController) _conversationController->Self()->Destroy();
    CharacterProfileImage::ClearCache();

    _activeSession.reset();
    _activeMission.reset();
    _activeSessionCharacter.reset();
    _isOpen = false;
    _conversationController = {};
    // This state is used again for the next session, whose Initialize sets some of these flags and
    // relies on the others being false.
    _hasPreselectedCharacter = _comingFromNotificationCharacterMessage = _comingFromContinueSession = false;
    _isReDrawingCharacters = false;
    _continueConversationUuid.clear();
    _continueConversationSpotUuid.clear();
    _chooseMissionUI = _chooseCharacterUI = {};
    _chooseableCharacters.clear();
    _reDrawMissionCounter.clear();
}

// Everything that would be seen to jump happens under the cover: the player is moved, the assets
// are awaited and the microphone is opened before the view is shown again. Without a given spot a
// random one for conversations is used. A caller that skips the mission select has no double on
// the spot, so hiding the body and covering the view are left out.
Task<> SessionState::StartConversation(SessionCharacterInfoDto selectedCharacter, bool isSkippingMissionSelect,
                                       Ref<Spot> spot) {
    if (!spot) spot = _spotController->GetRandomSpot(Spot::SpotType::Conversation);
    if (!spot) co_return GiveUp("Could not find a spot for the conversation");
    CreateConversation(selectedCharacter, spot);

    if (!isSkippingMissionSelect) {
        // Its double from the choice still stands on the spot.
        const Ref<Object> body = _conversationController->CharacterController->GetSceneObject();
        // The new body stays on the hidden layer for 0.1 and 0.2 seconds, until the cover is up,
        // so that two bodies are not seen in one place. Its layer is noted first in order to be
        // put back.
        const int layer = body->Layer();
        body->SetLayerRecursively(Layers::Index("Hidden"));
        co_await Seconds(PAUSE_BEFORE_COVERING_SECONDS);
        Teleport().PlayTeleportOutEffect(true, LoadingUIType::Minimal);
        co_await Seconds(COVERING_SECONDS);
        body->SetLayerRecursively(layer);
    }
    OnBeginStartingConversation.Raise();
    MovePlayerTo(*spot->GetPlayerPositionTransform());
    _context->ConversationManager->SetActiveConversation(_conversationController);

    // The view stays covered for at least 0.6 seconds, and longer if the assets take longer, so
    // that a quick load does not flash by.
    co_await WithMinimumDelay(_context->AssetLoadingManager->WaitForAllAssetsLoaded(), MIN_COVERED_SECONDS);
    ErrorReporting::AddBreadcrumb("StartMicrophone", "Session");
    _conversationController->StartMicrophone();
    co_await Frames(MICROPHONE_START_FRAMES);
    PlaySessionMusicUnlessPlaying();
    Teleport().PlayTeleportInEffect(true, LoadingUIType::Minimal);
    OnStartConversation.Raise();
}

void SessionState::CreateConversation(const SessionCharacterInfoDto& character, Ref<Spot> spot) {
    _activeView = {};
    // The spot stays marked until GoToSummary releases it, which is why it is remembered.
    spot->SetUsedForConversation(true);
    _conversationSpot = spot;
    OnSpotChosen.Raise(spot);

    _conversationController =
        InstantiateOn(*spot, _context->ConversationManager->ConversationTemplate)->Find<ConversationController>();
    // Language and character are set before the conversation is started or continued.
    _conversationController->Initialize(_activeSession->Language, character.Character);
    // A new conversation needs a chosen mission, which is used here without a check. A continued
    // one is found by its own uuid.
    if (_continueConversationUuid.empty()) {
        _conversationController->StartConversation(_activeSession->Uuid, character.Role.Id, _activeMission->Id,
                                                   spot->GetUuid());
    } else {
        _conversationController->ContinueConversation(_activeSession->Uuid, _continueConversationUuid);
    }
}

Ref<Object> SessionState::InstantiateOn(const Spot& spot, Ref<Object> original) {
    const Ref<Object> place = spot.GetCharacterPositionTransform();
    return Instantiate(original, {}, Pose{place->Position(), place->Rotation()});
}

void SessionState::MovePlayerTo(const Object& ground) const {
    PlayerController& player = *_context->PlayerController;
    // The offset is meant in the player's own directions, so it turns with the ground: at a
    // quarter turn about the vertical axis, an offset of 1 along z becomes 1 along x.
    player.SetPlayerPosition(ground.Position() + ground.Rotation() * player.GetPlayerGroundOffset(), ground.Rotation());
}

TeleportEffectController& SessionState::Teleport() const {
    return *_context->PlayerController->GetTeleportEffectController();
}

void SessionState::PlaySessionMusicUnlessPlaying() const {
    if (!_context->AudioManager->IsPlayingSessionMusic()) _context->AudioManager->PlaySessionMusic();
}

Task<> SessionState::FinishConversation() {
    // Close runs before GoToSummary begins; the other way round its StopFlows could end the flow
    // that leads to the summary. A second call finds the session closed and gets an empty task.
    return IsOpen() ? GoToSummary(Close()) : Task<>();
}

Task<> SessionState::OnSessionExited() {
    if (!IsOpen()) return {};
    // The duration is dropped here, as a discarded session has no summary to show it.
    Close();
    return DiscardAndLeave();
}

// Unlike OnSessionExited, this makes no DiscardSession call, and it pauses the measurement instead
// of finishing it.
Task<> SessionState::LeaveForLater() {
    if (!IsOpen()) return {};
    StopFlows();
    _isOpen = false;
    _context->AudioManager->StopMusic();
    // The time spoken so far stays stored for the next opening of this session.
    _durationMeasurement->Pause();
    return CoverAndLeave();
}

Task<> SessionState::CoverAndLeave() {
    Teleport().PlayTeleportOutEffect(true, LoadingUIType::Full);
    co_await Seconds(COVERING_SECONDS);
    Leave();
}

// Ends the open session and gives its length in whole seconds. It must run while a measurement
// exists, so callers check IsOpen first; clearing the flag before anything is awaited keeps a
// second call from getting this far.
int SessionState::Close() {
    // None of them may uncover the view or switch the state any more.
    StopFlows();
    _isOpen = false;
    _context->AudioManager->StopMusic();
    const float seconds = _durationMeasurement->Finish();
    _durationMeasurement.reset();
    return WholeSeconds(seconds);
}

Task<> SessionState::GoToSummary(int seconds) {
    // The summary gets its data while the session still exists; the switch of state below leads to
    // OnLeaveState, which clears it.
    _context->SessionSummaryState->Initialize(*_activeSession, _city, seconds);
    Teleport().PlayTeleportOutEffect(true, LoadingUIType::Minimal);
    co_await Seconds(PAUSE_BEFORE_SUMMARY_SECONDS);

    OnFinishedConversation.Raise();
    // There is no spot to release if the session ends before a conversation was created.
    if (_conversationSpot) _conversationSpot->SetUsedForConversation(false);
    _conversationSpot = {};
    _context->AttributionManager->TriggerVornCompleted(_activeSession->Language.ShortName, seconds);
    _context->SwitchToState(_context->SessionSummaryState);
}

Task<> SessionState::DiscardAndLeave() {
    Teleport().PlayTeleportOutEffect(true, LoadingUIType::Full);
    const auto call = _context->NetworkManager->DiscardSession({_activeSession->Uuid});
    // The cover gets at least 0.2 seconds to close, even if the answer comes sooner; a slower
    // answer keeps it up longer. A failed request is logged and the learner leaves all the same.
    const auto response = co_await WithMinimumDelay(call.Start(), COVERING_SECONDS);
    if (response.HasError()) Log::Error("Failed to discard session: {}", *response.ErrorMessage);
    Leave();
}

}  // namespace Velquor
