#pragma once

// The root of the running app. It survives every scene load, holds the managers and the game states, and runs the
// state machine. Main thread.
//
//   GameManager::Instance->ErrorManager->ThrowNewError({}, text, true);
//
// Only names are declared here, so include the header of each manager or state that you call.

#include "engine/Engine.h"

namespace Velquor {

class AnalyticsManager;
class AssetLoadingManager;
class AttributionManager;
class AudioManager;
class AudioSpeechCacheManager;
class BaseGameState;
class CameraManager;
class CityHomeState;
class ConversationManager;
class ErrorManager;
class FirstStartState;
class HapticsManager;
class InfoManager;
class InitState;
class IntroStateOne;
class IntroStateTwo;
class LevelManager;
class LocalizationManager;
class MultiplatformManager;
class NetworkManager;
class NotificationManager;
class PerformanceStatsManager;
class PingOnlineManager;
class PlayerController;
class PreferencesManager;
class ProfileManager;
class SelectCityState;
class SessionState;
class SessionSummaryState;
class TutorialHintsManager;
class TutorialOverlaysManager;
class VrManager;

class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    Ref<Velquor::NetworkManager> NetworkManager;
    Ref<Velquor::CameraManager> CameraManager;
    Ref<Velquor::VrManager> VrManager;
    Ref<Velquor::AudioManager> AudioManager;
    Ref<Velquor::PreferencesManager> PreferencesManager;
    Ref<Velquor::LocalizationManager> LocalizationManager;
    Ref<Velquor::LevelManager> LevelManager;
    Ref<Velquor::ErrorManager> ErrorManager;
    Ref<Velquor::InfoManager> InfoManager;
    Ref<Velquor::ConversationManager> ConversationManager;
    Ref<Velquor::TutorialHintsManager> TutorialHintsManager;
    Ref<Velquor::TutorialOverlaysManager> TutorialOverlaysManager;
    Ref<Velquor::ProfileManager> ProfileManager;
    Ref<Velquor::MultiplatformManager> MultiplatformManager;
    Ref<Velquor::HapticsManager> HapticsManager;
    Ref<Velquor::AnalyticsManager> AnalyticsManager;
    Ref<Velquor::PerformanceStatsManager> PerformanceStatsManager;
    Ref<Velquor::AttributionManager> AttributionManager;
    Ref<Velquor::NotificationManager> NotificationManager;
    Ref<Velquor::AssetLoadingManager> AssetLoadingManager;
    Ref<Velquor::PingOnlineManager> PingOnlineManager;
    Ref<Velquor::AudioSpeechCacheManager> AudioSpeechCacheManager;

    Ref<Velquor::InitState> InitState;
    Ref<Velquor::FirstStartState> FirstStartState;
    Ref<Velquor::SelectCityState> SelectCityState;
    Ref<Velquor::IntroStateOne> IntroStateOne;
    Ref<Velquor::IntroStateTwo> IntroStateTwo;
    Ref<Velquor::CityHomeState> CityHomeState;
    Ref<Velquor::SessionState> SessionState;
    Ref<Velquor::SessionSummaryState> SessionSummaryState;

    /// Empty until the first switch.
    Ref<BaseGameState> CurrentState;
    /// The loaded scene's, which registers itself. The loader scene has none.
    Ref<Velquor::PlayerController> PlayerController;
    /// While the loading screen is shown.
    bool IsLoading = false;

    /// The first half of the start sequence, which the first frame runs.
    Task<> InitializeManagers();
    /// Switching to the current state leaves it and enters it again.
    void SwitchToState(Ref<BaseGameState> newState);
    void InitGame();
    Task<> HandleLogout();

private:
    void Created() override;
    void FirstFrame() override;
    void Update() override;
    void Destroyed() override;
    void FocusChanged(bool hasFocus) override;
    void PauseChanged(bool isPaused) override;

    template <class... Managers>
    void FindManagers(Ref<Managers>&... managers);
    template <class... States>
    void CreateStates(Ref<States>&... states);

    Task<> StartUp();
    void HandleSceneLoaded(const std::string& scene, SceneLoadMode mode);
    Task<> HandleAuthLoginRequired();

    std::vector<std::unique_ptr<Owner>> _states;
};

}  // namespace Velquor
