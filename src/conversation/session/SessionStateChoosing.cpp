// Choosing a character and a mission. With neither chosen the learner is at the first step, with a character at the
// second, and with both the conversation is starting.

#include "app/managers/AssetLoadingManager.h"
#include "app/managers/CameraManager.h"
#include "backend/NetworkManager.h"
#include "conversation/ConversationManager.h"
#include "conversation/character/CharacterPortrait.h"
#include "conversation/session/SessionState.h"
#include "conversation/stage/ChooseableCharacterController.h"
#include "conversation/stage/PlayerController.h"
#include "conversation/stage/SpotController.h"
#include "conversation/stage/View.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/images/CharacterProfileImage.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {
namespace {

using LoadingUIType = TeleportEffectController::LoadingUIType;

constexpr const char* INTRO_SPOT_KEY = "Introduction.1";
constexpr int FULL_TURN = 360;
// Degrees to either side about the upright axis, so a character can end up turned anywhere from 45
// left to 45 right of the viewer.
constexpr int MAX_TURN_FROM_CAMERA = 45;

constexpr float PAUSE_BEFORE_MUSIC_SECONDS = 0.1f;
constexpr int FRAMES_BEFORE_REVEAL = 5;
constexpr float FADE_SECONDS = 0.2f;
constexpr float TURN_TO_PRESELECTED_SECONDS = 0.2f;
constexpr float TURN_TO_CHARACTER_SECONDS = 1.2f;
constexpr float TURN_BACK_SECONDS = 0.8f;
constexpr float MIN_MISSION_DRAW_SECONDS = 0.6f;
constexpr float MIN_CHARACTER_DRAW_SECONDS = 0.2f;
constexpr float PAUSE_BEFORE_MISSIONS_SECONDS = 0.6f;
// How long things stay after their step, to fade out or until the view is covered.
constexpr float CHARACTER_SCREEN_LINGER_SECONDS = 1;
constexpr float MISSION_SCREEN_LINGER_SECONDS = 2;
constexpr float CHOICE_LINGER_SECONDS = 0.3f;

// A rotation type that matches none of the cases keeps the rotation the character was spawned
// with. `RandomFaceCamera` passes through two steps, and their order matters: it first faces the
// viewer and is then turned away from that direction.
void Orient(Object& character, Spot::InitialRotationType rotation, Vec3 viewer) {
    using enum Spot::InitialRotationType;
    if (rotation == FaceCamera || rotation == RandomFaceCamera) {
        // The projection drops the height difference, which keeps the character upright. With the
        // viewer at (0, 1.6, 3) and the character at the origin, forward becomes (0, 0, 3) instead
        // of tilting upwards.
        character.SetForward(ProjectOnPlane(viewer - character.Position(), Axis::UP));
    }
    if (rotation == Random) character.Rotate({0, Random::Range(0, FULL_TURN), 0});
    if (rotation == RandomFaceCamera) {
        character.Rotate({0, Random::Range(-MAX_TURN_FROM_CAMERA, MAX_TURN_FROM_CAMERA), 0});
    }
}

// Takes the member by reference so that it is empty afterwards. `HandleBackFromChooseMission` and
// `DrawMissions` test these members to learn whether a screen still exists.
void DestroyAndForget(Ref<Object>& screen) {
    if (screen) screen->Destroy();
    screen = {};
}

}  // namespace

// With a preselected character this goes straight to the missions and never calls
// `RevealCharacters`; uncovering the view is then left to `DrawMissions`. Otherwise the camera and
// the screen are prepared before the reveal.
Task<> SessionState::OpenChoice() {
    // On false, `GiveUp` has been called already, so there is nothing left to do but stop.
    if (!PlaceCharactersAndChooseView()) co_return;
    co_await _context->AssetLoadingManager->WaitForAllAssetsLoaded();

    if (_hasPreselectedCharacter) {
        _activeSessionCharacter = _chooseableCharacters.front();
        if (!_comingFromNotificationCharacterMessage) {
            _camera.AnimateCameraToFaceCharacter(_activeSessionCharacter->CharacterSceneObject,
                                                 TURN_TO_PRESELECTED_SECONDS);
            co_await Seconds(TURN_TO_PRESELECTED_SECONDS);
        }
        co_return StartDrawMissions(0, false);
    }
    _camera.PrepareCameraForChooseCharacter(_chooseableCharacterPlacements, _activeView);
    _chooseCharacterUI = Instantiate(_context->ConversationManager->ChooseCharacterTemplate);
    co_await Seconds(PAUSE_BEFORE_MUSIC_SECONDS);
    _context->AudioManager->PlaySessionMusic();
    co_await RevealCharacters();
}

Task<> SessionState::RevealCharacters() {
    co_await Frames(FRAMES_BEFORE_REVEAL);
    Teleport().PlayTeleportInEffect(true, LoadingUIType::Full);
    co_await Seconds(FADE_SECONDS);
    // Cleared only here, after the fade, so a redraw accepts no choice before the new characters
    // are visible.
    _isReDrawingCharacters = false;
    // At the first opening the redraw flag was never set, so a character can be selected during
    // the fade. Announcing the start then would come after `OnChooseCharacterEnd`.
    if (!_activeSessionCharacter) OnChooseCharactersStart.Raise(_chooseableCharacters);
}

// Used by the opening and by each redraw. The characters are spawned first, then the view is
// chosen from their placements, and only then can they be turned, because `Orient` needs the
// position of the view.
bool SessionState::PlaceCharactersAndChooseView() {
    using Helper = SessionCharacterPlacementHelper;
    _chooseableCharacterPlacements = Helper::CalculateCharacterPlacements(_allSessionCharacters, _spotController);
    // Forgets the entries without destroying their scene objects; a redraw has done that before in
    // `CleanupChooseCharacter`.
    _chooseableCharacters.clear();
    for (const Helper::CharacterPlacement& placement : _chooseableCharacterPlacements) SpawnCharacter(placement);

    const Ref<View> view = Helper::ChooseAndPrepareViewForCharacterPlacement(
        _viewController, _chooseableCharacterPlacements, _context->PlayerController,
        _context->CameraManager->GetActiveCameraMain());
    if (!view) {
        GiveUp(_chooseableCharacters.empty() ? "No character could be placed" : "No view for choosing a character");
        return false;
    }
    ChooseView(view);
    for (const ChooseableCharacterInfo& character : _chooseableCharacters) {
        Orient(*character.CharacterSceneObject, character.Spot->InitialRotation, view->Self()->Position());
    }
    return true;
}

void SessionState::SpawnCharacter(const SessionCharacterPlacementHelper::CharacterPlacement& placement) {
    const auto object = InstantiateOn(*placement.Spot, _context->ConversationManager->ChooseableCharacterTemplate);
    const ChooseableCharacterInfo character{placement.SessionCharacterInfoDto, object, placement.Spot};
    _chooseableCharacters.push_back(character);
    // The callback holds its own copy of the character, so it does not depend on
    // `_chooseableCharacters`, which grows while spawning and is cleared by a redraw. The click
    // sounds even when the selection is turned down.
    object->Find<ChooseableCharacterController>()->Initialize(character.CharacterInfo.Character, [character] {
        GameManager::Instance->SessionState->HandleCharacterSelected(character);
        GameManager::Instance->AudioManager->PlayButtonClickDefault();
    });
    placement.Spot->TriggerCharacterSpawned();
}

void SessionState::ChooseView(Ref<View> view) {
    _activeView = view;
    // The player is moved before the event, so its listeners find them at the new view.
    _context->PlayerController->SetPlayerPosition(view->Self()->Position(), view->Self()->Rotation());
    OnViewChosen.Raise(view);
}

// Moves from the first step to the second. Filling `_activeSessionCharacter` closes this method
// until `HandleBackFromChooseMission` empties it again.
void SessionState::HandleCharacterSelected(ChooseableCharacterInfo chosenCharacter) {
    if (_activeSessionCharacter) return Log::Warning("Character already chosen");
    if (!IsChoosing()) return;
    _activeSessionCharacter = chosenCharacter;

    const SessionCharacterInfoDto& info = chosenCharacter.CharacterInfo;
    const bool isStranger = info.Relationship.RelationshipStatus == CharacterRelationshipStatus::Stranger;
    _context->AnalyticsManager->TriggerVornCharacterSelected(isStranger, info.Character.CharacterSex);
    if (const auto& picture = info.Character.CharacterProfilePicture) CharacterPortrait::Prefetch(*picture);

    OnChooseCharacterEnd.Raise();
    // A removal still pending is replaced, so the screen gets its full second from the latest
    // selection.
    _destroyCharacterUI.Kill();
    _destroyCharacterUI = After(CHARACTER_SCREEN_LINGER_SECONDS, [this] { DestroyAndForget(_chooseCharacterUI); });
    _camera.AnimateCameraToFaceCharacter(chosenCharacter.CharacterSceneObject, TURN_TO_CHARACTER_SECONDS);
    // The minimum is shorter than the camera turn of 1.2 seconds. A reply after 0.2 seconds is
    // held until 0.6, one after 0.9 is used at once, and in both cases the missions can appear
    // while the camera is still turning.
    StartDrawMissions(MIN_MISSION_DRAW_SECONDS, true);
}

// Needs a chosen character. Keeping the task in `_missionDraw` lets the way back stop it, and the
// draw works on its own copy of the character, which outlasts the reset of the member.
void SessionState::StartDrawMissions(float delay, bool fromChooseCharacter) {
    _missionDraw = DrawMissions(*_activeSessionCharacter, delay, fromChooseCharacter);
}

Task<> SessionState::DrawMissions(ChooseableCharacterInfo character, float delay, bool fromChooseCharacter) {
    // Without a choice no mission screen is created, and the first mission drawn is taken
    // directly.
    const bool offersChoice = !IsIntro() && !_comingFromNotificationCharacterMessage;
    if (offersChoice) {
        // After going back, the old screen still waits up to two seconds for its removal. That
        // timer destroys whatever `_chooseMissionUI` holds when it fires, so left running it would
        // take away the new screen.
        _destroyMissionUI.Kill();
        if (_chooseMissionUI) {
            DestroyAndForget(_chooseMissionUI);
            co_await NextFrame();
        }
        _chooseMissionUI = Instantiate(_context->ConversationManager->ChooseMissionTemplate);
        OnStartDrawMissions.Raise({character, fromChooseCharacter});
    }

    const std::string uuid = character.CharacterInfo.Character.Uuid;
    // The first draw for a character sends 0. If the reply says 3, then 3 is stored and sent
    // whenever this character is chosen again; a later reply of 4 changes nothing, because
    // `try_emplace` keeps the existing entry.
    const int counter = _reDrawMissionCounter.contains(uuid) ? _reDrawMissionCounter.at(uuid) : 0;
    const auto call =
        _context->NetworkManager->DrawMissions({_activeSession->Uuid, uuid, character.CharacterInfo.Role.Id, counter});
    const auto response = co_await WithMinimumDelay(call.Start(), delay);
    if (response.HasError()) co_return GiveUpAfter(response);
    if (!offersChoice) co_return StartFirstMission(character, response.Body.Missions);

    PlaySessionMusicUnlessPlaying();
    // Still covered when the character was preselected. After a choice among visible characters
    // there is nothing to uncover, and the missions are announced without the pause.
    if (Teleport().IsActive()) {
        Teleport().PlayTeleportInEffect(true, LoadingUIType::Full);
        co_await Seconds(PAUSE_BEFORE_MISSIONS_SECONDS);
    }
    _reDrawMissionCounter.try_emplace(uuid, response.Body.ReRollCounter);
    OnMissionsDrawn.Raise({character, response.Body});
}

void SessionState::StartFirstMission(const ChooseableCharacterInfo& character,
                                     const std::vector<MissionGameDto>& missions) {
    if (missions.empty()) return GiveUp("No mission was drawn");
    // Set before the conversation starts, which plays the active mission. It also makes
    // `IsChoosing` false, so no other choice gets through from here on.
    _activeMission = missions.front();
    if (IsIntro()) {
        StartConversation(character.CharacterInfo, true, _spotController->GetSpot(INTRO_SPOT_KEY));
    } else {
        StartConversation(character.CharacterInfo, true, character.Spot);
        CleanupChoiceAfterDelay();
    }
}

// Needs both a chosen character and an open choice, so a second selection is dropped once
// `_activeMission` is set.
Task<> SessionState::HandleMissionSelected(MissionGameDto selectedMission) {
    if (!IsChoosing() || !_activeSessionCharacter) co_return;
    Log::Info("SessionState: HandleMissionSelected {}", selectedMission.Name);
    _activeMission = selectedMission;
    OnFinishChooseMission.Raise();
    // Not awaited: the start of the conversation runs alongside the cleanup below, and the camera
    // changes over only after the characters and their group target are gone.
    StartConversation(_activeSessionCharacter->CharacterInfo, false, _activeSessionCharacter->Spot);
    co_await CleanupChoiceAfterDelay();
    _camera.PrepareCameraForConversation();
}

void SessionState::HandleBackFromChooseMission() {
    if (!IsChoosing()) return;
    // Stopped before the character is reset, so that a late reply cannot raise `OnMissionsDrawn`
    // for a character the learner has left.
    _missionDraw.Stop();
    _activeSessionCharacter.reset();
    OnBackToChooseCharacter.Raise();
    _context->AnalyticsManager->TriggerVornBackToCharacterSelection();

    _destroyCharacterUI.Kill();
    // Within a second of the selection the old screen is still there, and killing its timer is
    // enough to keep it. Later it has been destroyed and a new one is needed.
    if (!_chooseCharacterUI) _chooseCharacterUI = Instantiate(_context->ConversationManager->ChooseCharacterTemplate);
    _camera.AnimateCameraBackToChooseCharacter(TURN_BACK_SECONDS);
    OnChooseCharactersAgain.Raise(_chooseableCharacters);
    _destroyMissionUI.Kill();
    _destroyMissionUI = After(MISSION_SCREEN_LINGER_SECONDS, [this] { DestroyAndForget(_chooseMissionUI); });
}

// Only possible at the first step. The view is covered, the old characters are replaced by a new
// draw, and `RevealCharacters` uncovers the result and ends the redraw.
Task<> SessionState::HandleReDrawCharacters() {
    if (!IsChoosing() || _activeSessionCharacter) co_return;
    Log::Info("Redrawing characters...");
    // Closes `IsChoosing` at once, since the old characters can still be clicked while the view
    // fades out.
    _isReDrawingCharacters = true;
    _camera.StopTurning();
    OnStartReDrawCharacters.Raise();
    Teleport().PlayTeleportOutEffect(true, LoadingUIType::Minimal);
    co_await Seconds(FADE_SECONDS);
    _allSessionCharacters.clear();
    // Waits for the fade above, so that the characters do not vanish in plain sight.
    CleanupChooseCharacter();
    CharacterProfileImage::ClearCache();

    const auto call = _context->NetworkManager->DrawCharacters({_activeSession->Uuid, _activeSession->Level.Id});
    const auto response = co_await WithMinimumDelay(call.Start(), MIN_CHARACTER_DRAW_SECONDS);
    if (response.HasError()) co_return GiveUpAfter(response);

    _allSessionCharacters = response.Body.Characters;
    if (!PlaceCharactersAndChooseView()) co_return;
    co_await _context->AssetLoadingManager->WaitForAllAssetsLoaded();
    // The cleanup destroyed the camera's group target, and the placements and the view are new, so
    // the camera is prepared again.
    _camera.PrepareCameraForChooseCharacter(_chooseableCharacterPlacements, _activeView);
    co_await RevealCharacters();
}

// Destroys the scene objects but leaves the entries in `_chooseableCharacters`, which the next
// placement clears.
void SessionState::CleanupChooseCharacter() {
    for (const ChooseableCharacterInfo& character : _chooseableCharacters) {
        if (character.CharacterSceneObject) character.CharacterSceneObject->Destroy();
    }
    _camera.DestroyGroupTarget();
}

Task<> SessionState::CleanupChoiceAfterDelay() {
    co_await Seconds(CHOICE_LINGER_SECONDS);
    DestroyAndForget(_chooseMissionUI);
    CleanupChooseCharacter();
}

}  // namespace Velquor
