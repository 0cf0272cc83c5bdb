#pragma once

// One visit to a level: its scene is loaded, the learner chooses a character and a mission, and the conversation takes
// place. It ends in the summary, or back at the city home. Main thread.
//
//   StateSwitchHelper::StartSession(game, {.LevelId = id});       initialises this state and switches to it
//
// The screens follow the static events and call the `Handle...` operations; nobody needs to await a task. Leaving the
// state ends all its flows, so a late reply changes nothing. The choosing is in SessionStateChoosing.cpp.

#include "app/BaseGameState.h"
#include "conversation/SessionDurationMeasurementUtility.h"
#include "conversation/choosing/ChooseCharacterUI.h"
#include "conversation/session/SessionCamera.h"
#include "records/session/Session.h"

namespace Velquor {

class ConversationController;
class TeleportEffectController;
struct ResponseStatus;

class SessionState : public BaseGameState {
public:
    using ChooseableCharacterInfo = ChooseCharacterUI::ChooseableCharacterInfo;

    struct SessionInfoEventArgs {
        VelquorShared::CityGameDto CityGameDto;
        std::optional<VelquorShared::CityWeatherInfoDto> CityWeatherInfoDto;
        std::vector<SeasonalEventGameDto> SeasonalEvents;
        VelquorShared::SessionGameDto SessionGameDto;
    };

    struct StartDrawMissionEventArgs {
        ChooseableCharacterInfo CharacterInfo;
        /// Otherwise the character was preselected, and there is no choice to go back to.
        bool ComingFromChooseCharacter = false;
    };

    struct MissionsDrawnEventArgs {
        ChooseableCharacterInfo CharacterInfo;
        VelquorShared::DrawMissionsResponseDto DrawMissionsResponseDto;
    };

    static constexpr const char* SPECIAL_SESSION_KEY_INTRO = "intro";

    static inline Event<SessionInfoEventArgs> OnSessionStarted;
    static inline Event<SessionInfoEventArgs> OnSessionEnded;

    // Choosing a character.
    static inline Event<Ref<View>> OnViewChosen;
    static inline Event<Ref<CameraMobileTarget>> OnChooseCharacterCameraTargetSet;
    static inline Event<std::vector<ChooseableCharacterInfo>> OnChooseCharactersStart;
    static inline Event<> OnStartReDrawCharacters;
    static inline Event<> OnChooseCharacterEnd;

    // Choosing a mission.
    static inline Event<StartDrawMissionEventArgs> OnStartDrawMissions;
    static inline Event<Ref<CameraMobileTarget>> OnChooseMissionCameraTargetSet;
    static inline Event<MissionsDrawnEventArgs> OnMissionsDrawn;
    static inline Event<> OnBackToChooseCharacter;
    static inline Event<std::vector<ChooseableCharacterInfo>> OnChooseCharactersAgain;
    static inline Event<> OnFinishChooseMission;

    // The conversation.
    static inline Event<Ref<Spot>> OnSpotChosen;
    /// The view is covered, and the player is about to be moved.
    static inline Event<> OnBeginStartingConversation;
    /// The view is being uncovered.
    static inline Event<> OnStartConversation;
    static inline Event<> OnFinishedConversation;

    using BaseGameState::BaseGameState;

    void Initialize(const StartSessionV2ResponseDto& startSessionDto);
    void Initialize(const ContinueSessionResponseDto& continueSessionResponseDto);

    void OnEnterState() override;
    void OnLeaveState() override;
    void OnUpdateState() override {}
    void OnSceneLoaded(const std::string& scene, SceneLoadMode mode) override;
    void OnApplicationPause(bool pauseStatus) override;

    void HandleCharacterSelected(ChooseableCharacterInfo chosenCharacter);
    Task<> HandleMissionSelected(MissionGameDto selectedMission);
    void HandleBackFromChooseMission();
    Task<> HandleReDrawCharacters();
    /// To the summary. Of this and `OnSessionExited`, only the first call counts.
    Task<> FinishConversation();
    /// Discards the session and leaves.
    Task<> OnSessionExited();
    /// Leaves the session open on the backend, to be continued another time.
    Task<> LeaveForLater();

    /// These two are none once the state has been left.
    const std::optional<SessionGameDto>& GetActiveSession() const { return _activeSession; }
    const std::optional<MissionGameDto>& GetActiveMission() const { return _activeMission; }
    const CityGameDto& GetCurrentCity() const { return _city; }
    const std::optional<CityWeatherInfoDto>& GetCurrentCityWeatherInfo() const { return _cityWeatherInfo; }
    int GetCurrentSessionDurationSeconds() const;
    Ref<Spot> GetCurrentConversationSpot() const { return _conversationSpot; }
    /// Empty once the conversation starts.
    Ref<View> GetActiveView() const { return _activeView; }
    const SessionCharacterPlacementHelper::Placements& GetChooseableCharacterPlacements() const {
        return _chooseableCharacterPlacements;
    }

private:
    template <class Reply>
    void StoreSession(const Reply& reply);
    SessionInfoEventArgs SessionInfo() const;
    bool IsIntro() const { return _activeSession->SpecialSessionKey == SPECIAL_SESSION_KEY_INTRO; }
    /// From the opening until the finish or the exit begins.
    bool IsOpen() const { return _isOpen; }
    /// Until a mission is chosen, but not during a redraw.
    bool IsChoosing() const { return IsOpen() && !_activeMission && !_isReDrawingCharacters; }
    TeleportEffectController& Teleport() const;

    Task<> AskForMicrophoneAndLoadScene();
    Task<> HandleMicrophonePermissionDenied();
    Task<bool> LoadScene();
    void SwitchToPreviousState();
    Task<> StartSession();
    void ResumeConversation();
    /// Back to the city home. The introduction's city is no home until the introduction is over, so its session
    /// goes back to the globe, where choosing the city takes the introduction up again.
    void Leave();
    /// For a session that cannot go on: `Leave`, without a discard.
    void GiveUp(std::string_view reason);
    void GiveUpAfter(const ResponseStatus& response);

    Task<> OpenChoice();
    Task<> RevealCharacters();
    /// False when the session had to be given up.
    bool PlaceCharactersAndChooseView();
    void SpawnCharacter(const SessionCharacterPlacementHelper::CharacterPlacement& placement);
    void ChooseView(Ref<View> view);
    /// For the chosen character. It takes at least `delay` seconds.
    void StartDrawMissions(float delay, bool fromChooseCharacter);
    Task<> DrawMissions(ChooseableCharacterInfo character, float delay, bool fromChooseCharacter);
    void StartFirstMission(const ChooseableCharacterInfo& character, const std::vector<MissionGameDto>& missions);
    void CleanupChooseCharacter();
    Task<> CleanupChoiceAfterDelay();

    /// Of the active mission, unless a conversation is being continued. Any spot will do when none is given.
    Task<> StartConversation(SessionCharacterInfoDto selectedCharacter, bool isSkippingMissionSelect, Ref<Spot> spot);
    void CreateConversation(const SessionCharacterInfoDto& character, Ref<Spot> spot);
    static Ref<Object> InstantiateOn(const Spot& spot, Ref<Object> original);
    void MovePlayerTo(const Object& ground) const;
    void PlaySessionMusicUnlessPlaying() const;
    /// Gives the session's whole seconds.
    int Close();
    Task<> GoToSummary(int seconds);
    Task<> DiscardAndLeave();
    Task<> CoverAndLeave();

    std::optional<SessionGameDto> _activeSession;
    std::vector<SessionCharacterInfoDto> _allSessionCharacters;
    CityGameDto _city;
    std::optional<CityWeatherInfoDto> _cityWeatherInfo;
    std::vector<SeasonalEventGameDto> _seasonalEvents;
    bool _hasPreselectedCharacter = false;
    bool _comingFromNotificationCharacterMessage = false;
    bool _comingFromContinueSession = false;
    std::string _continueConversationUuid;
    std::string _continueConversationSpotUuid;
    /// Kept after leaving until the next opening; dropped at finish or exit.
    std::optional<SessionDurationMeasurementUtility> _durationMeasurement;
    bool _isOpen = false;

    Ref<SpotController> _spotController;
    Ref<ViewController> _viewController;
    SessionCamera _camera;
    Ref<View> _activeView;

    SessionCharacterPlacementHelper::Placements _chooseableCharacterPlacements;
    std::vector<ChooseableCharacterInfo> _chooseableCharacters;
    std::optional<ChooseableCharacterInfo> _activeSessionCharacter;
    std::optional<MissionGameDto> _activeMission;
    /// By character uuid, the counter of the first draw.
    std::map<std::string, int> _reDrawMissionCounter;
    Task<> _missionDraw;
    bool _isReDrawingCharacters = false;
    Ref<Object> _chooseCharacterUI;
    Ref<Object> _chooseMissionUI;
    Tween _destroyCharacterUI;
    Tween _destroyMissionUI;

    Ref<ConversationController> _conversationController;
    Ref<Spot> _conversationSpot;
};

}  // namespace Velquor
