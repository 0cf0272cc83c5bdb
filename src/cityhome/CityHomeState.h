#pragma once

// The home screen of the chosen city, and the hub of its data. Widgets and popups listen to the static events and
// ask for what they need through the instance. Main thread.
//
//   Listen(CityHomeState::OnLoadLeagueDataComplete, &LeagueTab::Fill);
//   GameManager::Instance->CityHomeState->RequestLeagueData(true);
//
// A reply belongs to the visit that asked for it: once the home is left, it is dropped.

#include "app/BaseGameState.h"
#include "records/character/Relationship.h"
#include "records/city/CityHomeOverview.h"
#include "records/progress/League.h"
#include "records/progress/Statistics.h"

namespace Velquor {

class CityHomeState : public BaseGameState {
public:
    struct ViewNotificationEventArgs {
        std::string NotificationCharacterMessageUuid;
        bool ClickedOnSystemNotification = false;
    };

    struct ViewSessionToContinueEventArgs {
        ContinueSessionInfoDto SessionToContinue;
    };

    static constexpr float REFRESH_DATA_INTERVAL = 60;
    static constexpr float REFRESH_LEAGUE_DATA_INTERVAL = 5;

    static inline Event<> OnCityHomeSceneLoaded;
    /// While the screen is still covered, so that pictures can load behind it.
    static inline Event<CityDto> OnCityLoaded;
    /// When entering has finished, and after each reload from then on.
    static inline Event<GameMenuCityHomeOverviewResponseDto> OnLoadCityHomeOverviewComplete;
    static inline Event<GameMenuCityHomeProfileStatsResponseDto> OnLoadProfileDataComplete;
    static inline Event<GameMenuCityHomeLeagueResponseDto> OnLoadLeagueDataComplete;
    /// For a session or for another city, before the screen is covered.
    static inline Event<> OnCityHomeExit;

    /// An unlock raises these three in this order. The first carries the level as it was clicked.
    static inline Event<LevelGameDto> OnLevelUnlocked;
    static inline Event<CoinInfoDto> OnProfileCoinInfoUpdated;
    static inline Event<std::vector<LevelGameDto>> OnAvailableLevelsUpdated;

    /// Carries the message's uuid.
    static inline Event<std::string> OnNotificationCharacterMessageRead;

    /// Each asks a popup to open.
    static inline Event<ViewNotificationEventArgs> OnViewNotificationCharacterMessageClicked;
    static inline Event<ViewSessionToContinueEventArgs> OnViewSessionToContinue;
    static inline Event<> OnShowEarlyAccessInfo;
    static inline Event<> OnShowInviteFriends;
    static inline Event<> OnShowAskForNotificationPermission;

    using BaseGameState::BaseGameState;

    void OnEnterState() override;
    void OnLeaveState() override;
    void OnUpdateState() override {}
    void OnSceneLoaded(const std::string& scene, SceneLoadMode mode) override;
    void OnApplicationFocus(bool hasFocus) override;

    /// These two answer through their events, at once when what is held is fresh. One request is in flight at most.
    void RequestProfileData(bool forceRefresh);
    void RequestLeagueData(bool respectRefreshInterval);
    void RequireLeagueDataRefresh() { _lastUpdatedLeagueDataTime = -REFRESH_LEAGUE_DATA_INTERVAL; }
    Task<> ReloadCityHomeOverviewData();

    const std::optional<GameMenuCityHomeOverviewResponseDto>& GetLatestCityHomeOverviewData() const {
        return _latestCityHomeOverviewData;
    }
    const std::optional<GameMenuCityHomeLeagueResponseDto>& GetLatestLeagueData() const { return _latestLeagueData; }

    /// The next entering loads the scene even if it is the active one.
    void SetForceReloadScene(bool force) { _forceReloadScene = force; }
    bool IsDataRefreshEnabled() const { return _refreshDataEnabled; }
    void SetDataRefreshEnabled(bool enabled) { _refreshDataEnabled = enabled; }

    /// What the screen's buttons ask for. Each button guards itself against a second click.
    void HandleEarlyAccessInfoConfirmed() { FinishCityHomeEnterState(); }
    void HandleStartVornInLevelClicked(const LevelGameDto& level);
    /// Does nothing when no unlocked level is a place to meet.
    void HandleStartVornWithCharacterClicked(const CharacterRelationshipGameDto& relationship);
    void HandleStartVornFromNotificationCharacterMessageClicked(int levelId, std::string characterUuid,
                                                                std::string messageUuid);
    void HandleContinueVornClicked(std::string sessionUuid);
    void HandleUnlockLevelClicked(const LevelGameDto& level);
    void HandleViewCharacterMessageClicked(std::string messageUuid);
    void HandleCharacterMessageRead(std::string messageUuid, bool clickedOnSystemNotification);
    void HandleSelectCityClicked();

    /// When these two fail, the home is entered again.
    Task<> StartVorn(StartSessionV2Dto request);
    Task<> ContinueVorn(ContinueSessionDto request);

private:
    /// Lets a flow end when the home is left.
    Task<> DuringVisit(Task<> flow);

    Task<> Enter();
    Task<bool> LoadCityHomeSceneIfNeeded();
    void Reveal();
    void FinishCityHomeEnterState();

    void OpenEntryPopup();
    /// Tells whether it opens a popup.
    bool ReactToOpenedNotificationIfNecessary();
    void ShowAdminMessage(std::string messageUuid);
    Task<> CheckForFeedbackToRequest();

    bool IsStale(double updateTime, float interval) const;
    void StoreOverview(GameMenuCityHomeOverviewResponseDto overview);
    Task<> LoadOverview();
    Task<> LoadProfileData();
    Task<> LoadLeagueData();

    Task<> UnlockLevel(LevelGameDto level);
    Task<> MarkAsRead(MarkNotificationCharacterMessageAsReadDto request);
    void LeaveForSession();

    bool _isLoadingProfileData = false;
    bool _isLoadingLeagueData = false;
    std::optional<GameMenuCityHomeOverviewResponseDto> _latestCityHomeOverviewData;
    std::optional<GameMenuCityHomeProfileStatsResponseDto> _latestProfileData;
    std::optional<GameMenuCityHomeLeagueResponseDto> _latestLeagueData;
    double _lastUpdatedCityHomeOverviewDataTime = 0;
    double _lastUpdatedProfileDataTime = 0;
    double _lastUpdatedLeagueDataTime = 0;
    bool _refreshDataEnabled = true;
    bool _fnishedEnteringCityHome = false;
    bool _forceReloadScene = false;
    /// Owns the flows, delays and subscriptions of one visit. It comes last, since its flows use the members above.
    std::unique_ptr<Owner> _visit = std::make_unique<Owner>();
};

}  // namespace Velquor
