/*
 * Sets up the root object of the app and runs its state machine. Created keeps a single instance,
 * finds the managers and builds the states; the first frame then starts a flow that initializes
 * the managers and enters InitState. From there SwitchToState moves between the states, and
 * updates, focus, pause and scene loads are passed on to whichever state is current. Events from
 * AuthHelper can break in on that state, and the flows that handle them end in FirstStartState.
 */
#include "app/GameManager.h"

#include "app/InitState.h"
#include "app/auth/AuthHelper.h"
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/CameraManager.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/InfoManager.h"
#include "app/managers/LevelManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/managers/PingOnlineManager.h"
#include "app/managers/PreferencesManager.h"
#include "app/managers/ProfileManager.h"
#include "app/managers/VrManager.h"
#include "app/util/MainThreadDispatcher.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/globe/SelectCityState.h"
#include "conversation/ConversationManager.h"
#include "conversation/session/SessionState.h"
#include "conversation/session/SessionSummaryState.h"
#include "conversation/stage/PlayerController.h"
#include "engine/core/Build.h"
#include "engine/core/NumberFormat.h"
#include "engine/device/Device.h"
#include "onboarding/FirstStartState.h"
#include "onboarding/intro/IntroStateOne.h"
#include "onboarding/intro/IntroStateTwo.h"
#include "onboarding/tutorial/TutorialHintsManager.h"
#include "onboarding/tutorial/TutorialOverlaysManager.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/DeviceHelper.h"
#include "services/HapticsManager.h"
#include "services/NotificationManager.h"
#include "services/PerformanceStatsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"
#include "speech/synthesis/AudioSpeechCacheManager.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {
namespace {

constexpr float LOGIN_REQUIRED_FADE_SECONDS = 0.5f;
constexpr float LOGOUT_STEP_SECONDS = 0.25f;

}  // namespace

VQ_REGISTER(GameManager);

template <class... Managers>
void GameManager::FindManagers(Ref<Managers>&... managers) {
    ((managers = Find<Managers>()), ...);
}

// _states owns the states, and the typed references handed back merely point at them. The comma
// fold runs left to right, so the states are created in the order of the arguments.
template <class... States>
void GameManager::CreateStates(Ref<States>&... states) {
    ((states = static_cast<States*>(_states.emplace_back(std::make_unique<States>(this)).get())), ...);
}

void GameManager::Created() {
    // A second manager removes itself before it touches Instance, looks up managers or listens to
    // events, so the first one stays in charge.
    if (Instance) return Self()->DestroyNow();
    Instance = this;
    Self()->KeepAcrossScenes();
    MainThreadDispatcher::initMainThreadDispatcher();

    FindManagers(NetworkManager, CameraManager, VrManager, AudioManager, PreferencesManager, LocalizationManager,
                 LevelManager, ErrorManager, InfoManager, ConversationManager, TutorialHintsManager,
                 TutorialOverlaysManager, ProfileManager, MultiplatformManager, HapticsManager, AnalyticsManager,
                 PerformanceStatsManager, AttributionManager, NotificationManager, AssetLoadingManager,
                 PingOnlineManager, AudioSpeechCacheManager);
    ErrorManager->OnAwake();
    // Each state gets this manager in its constructor, so the managers are looked up first.
    CreateStates(InitState, FirstStartState, SelectCityState, IntroStateOne, IntroStateTwo, CityHomeState, SessionState,
                 SessionSummaryState);

    Listen(Scenes::OnSceneLoaded, &GameManager::HandleSceneLoaded);
    Listen(AuthHelper::OnAuthLoginRequired, &GameManager::HandleAuthLoginRequired);
    Listen(AuthHelper::OnAuthAccountUnknown, &GameManager::HandleLogout);
}

void GameManager::FirstFrame() {
    StartUp();
}

void GameManager::Update() {
    if (CurrentState) CurrentState->OnUpdateState();
}

void GameManager::Destroyed() {
    // The states' flows may hold guards that call the managers, which still exist now.
    for (const auto& state : _states) state->StopFlows();
    // States are destroyed only after the flows of all of them have stopped, so a guard that runs
    // during the stop still finds the other states alive.
    _states.clear();
}

void GameManager::FocusChanged(bool hasFocus) {
    if (CurrentState) CurrentState->OnApplicationFocus(hasFocus);
    // On a device, losing the focus sets the time scale to 0, which freezes game time until the
    // focus returns. In the editor the clock runs on.
    if (!Device::IS_EDITOR) Clock::SetTimeScale(hasFocus ? 1 : 0);
}

void GameManager::PauseChanged(bool isPaused) {
    if (CurrentState) CurrentState->OnApplicationPause(isPaused);
}

Task<> GameManager::StartUp() {
    Log::Info("== Velquor starting up ==");
    // A debug build gives false here and leaves exceptions uncaptured; other builds give true.
    const bool capturesExceptions = !Build::IsDebug();
    Device::SetCrashCapture(capturesExceptions);
    Log::Info("Crash reporter captures exceptions: {}", NumberFormat::Bool(capturesExceptions));

    co_await InitializeManagers();
    co_await Frames(2);
    PingOnlineManager->StartPinging();
    SwitchToState(InitState);
}

Task<> GameManager::InitializeManagers() {
    NotificationManager->Init();
    MultiplatformManager->Init();
    AudioManager->Init();
    HapticsManager->Init();
    AnalyticsManager->Initialize();
    AttributionManager->Initialize();
    // The one step that is awaited, so InitState is not entered before the languages are ready.
    co_await LocalizationManager->Initialize();
    DeviceHelper::SetApplicationTargetFrameRateFromPreferences();
}

// The new state must not be empty. During OnLeaveState the old state is still the current one, and
// during OnEnterState the new one already is, so IsCurrent holds for a state in both of its own
// calls.
void GameManager::SwitchToState(Ref<BaseGameState> newState) {
    if (CurrentState) CurrentState->OnLeaveState();
    CurrentState = newState;
    newState->OnEnterState();
    AnalyticsManager->TriggerGameStateChanged(newState->Name());
}

void GameManager::InitGame() {
    SwitchToState(InitState);
}

void GameManager::HandleSceneLoaded(const std::string& scene, SceneLoadMode mode) {
    if (scene == Velquor::LevelManager::SCENE_LOADER) return;
    CameraManager->InitScene();
    MultiplatformManager->InitScene();
    if (MultiplatformManager->IsVR()) VrManager->InitScene();
    LevelManager->HandleSceneLoaded(scene, mode);
    // The state hears of the scene last, when the camera, the platform, VR if it is in use and the
    // level have been set up for it.
    if (CurrentState) CurrentState->OnSceneLoaded(scene, mode);
}

Task<> GameManager::HandleAuthLoginRequired() {
    // Without a player, or with the effect already active, there is nothing to fade, and the
    // switch follows without the wait.
    if (PlayerController && !PlayerController->GetTeleportEffectController()->IsActive()) {
        PlayerController->GetTeleportEffectController()->PlayTeleportOutEffect();
        co_await Seconds(LOGIN_REQUIRED_FADE_SECONDS);
    }
    // The request is made before the switch, so that FirstStartState knows of it when it is
    // entered.
    FirstStartState->RequestAuthLogin(true);
    SwitchToState(FirstStartState);
    AnalyticsManager->TriggerAuthLoginRequired();
}

Task<> GameManager::HandleLogout() {
    if (PlayerController) PlayerController->GetTeleportEffectController()->PlayTeleportOutEffect();
    co_await Seconds(LOGOUT_STEP_SECONDS);
    // The account is removed halfway through the 0.25 + 0.25 seconds, while the old state is still
    // current. FirstStartState is thus entered with no account stored.
    AuthHelper::Logout(this);
    co_await Seconds(LOGOUT_STEP_SECONDS);
    SwitchToState(FirstStartState);
}

}  // namespace Velquor
