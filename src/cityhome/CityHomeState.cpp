/*
 * Runs a visit to the city home: it fetches the overview, gets the scene ready, announces the
 * city, waits for assets, uncovers the screen and opens the first entry popup that applies.
 * Overview, profile and league replies are held with their arrival times, and profile and league
 * requests are answered from them while they are fresh. Results go out through static events, so a
 * widget has to be subscribed before they are raised. Flows passed to DuringVisit and delays put
 * on _visit last until OnLeaveState replaces that owner.
 */
#include "cityhome/CityHomeState.h"

#include "app/StateSwitchHelper.h"
#include "app/auth/AuthHelper.h"
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/LevelManager.h"
#include "app/managers/PreferencesManager.h"
#include "app/managers/ProfileManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/globe/SelectCityState.h"
#include "conversation/stage/PlayerController.h"
#include "engine/core/Random.h"
#include "profile/feedback/AdminMessageReceivedUI.h"
#include "profile/feedback/GiveFeedbackUI.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {
namespace {

constexpr float MUSIC_DELAY = 0.1f;
constexpr float POPUP_DELAY = 0.4f;
constexpr float UNLOCK_DELAY = 0.3f;
constexpr float LEAVE_DELAY = 0.2f;
constexpr float CONTINUE_DELAY = 0.25f;

auto RequestOverview(NetworkManager& network) {
    return network.GetCityHomeOverview({.TimeZoneOffset = Localizor::GetTimeZoneOffsetHours()}).Start();
}

TeleportEffectController& TeleportEffect() {
    return *GameManager::Instance->PlayerController->GetTeleportEffectController();
}

/// A session takes the music away; the globe keeps it.
void AnnounceExit(bool stopMusic) {
    CityHomeState::OnCityHomeExit.Raise();
    if (stopMusic) GameManager::Instance->AudioManager->StopMusic();
    TeleportEffect().PlayTeleportOutEffect();
}

}  // namespace

void CityHomeState::OnEnterState() {
    _visit->Listen(ProfileManager::OnOriginLanguageUpdated, [this] {
        // Until Enter has stored an overview there is nothing to reload, so a language change
        // before that is ignored.
        if (_latestCityHomeOverviewData) ReloadCityHomeOverviewData();
    });
    _fnishedEnteringCityHome = false;
    DuringVisit(Enter());
}

void CityHomeState::OnLeaveState() {
    // Replacing the owner comes first, so that no flow of the old visit refills the data cleared
    // below. The profile's timestamp needs no reset, since an empty _latestProfileData is enough
    // to make the next request load.
    _visit = std::make_unique<Owner>();
    _latestCityHomeOverviewData.reset();
    _latestProfileData.reset();
    _lastUpdatedCityHomeOverviewDataTime = 0;
}

void CityHomeState::OnSceneLoaded(const std::string& scene, SceneLoadMode mode) {
    OnCityHomeSceneLoaded.Raise();
    // Covers the new scene at once, before its content is there; Reveal lifts the cover when the
    // assets are loaded.
    TeleportEffect().ShowFadeScreenInstant();
    TeleportEffect().ShowLoadingScreenUIInstant();
}

void CityHomeState::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && _latestCityHomeOverviewData && IsStale(_lastUpdatedCityHomeOverviewDataTime, REFRESH_DATA_INTERVAL))
        ReloadCityHomeOverviewData();
}

Task<> CityHomeState::DuringVisit(Task<> flow) {
    flow.SetOwner(*_visit);
    return flow;
}

Task<> CityHomeState::Enter() {
    // Asked for before the scene is touched, so a failed request can go back to the globe without
    // loading the home.
    const auto response = co_await RequestOverview(*_context->NetworkManager);
    if (response.HasError()) {
        // A home without its data has nothing to show; on the globe the learner can choose the city again.
        if (!AuthHelper::HasLoginTakenOver(response)) _context->SwitchToState(_context->SelectCityState);
        co_return;
    }
    // Has to precede OnCityLoaded, because widgets of the scene subscribe to it when they are
    // created.
    if (!co_await LoadCityHomeSceneIfNeeded()) {
        Log::Error("CityHomeState: Failed to load scene.");
        _context->ErrorManager->ThrowNewError({}, "Failed to load scene. Try restarting the app.");
        co_return;
    }
    // Stored before the event, so that listeners asking for the latest overview already find this
    // one.
    StoreOverview(response.Body);
    OnCityLoaded.Raise(response.Body.SelectedCity);

    Log::Info("CityHomeState: Waiting for all assets to be loaded");
    co_await _context->AssetLoadingManager->WaitForAllAssetsLoaded();
    Log::Info("CityHomeState: All assets loaded");
    Reveal();

    // Without the confirmation, entering pauses here with the screen uncovered.
    // HandleEarlyAccessInfoConfirmed finishes it later, and until then the overview event is held
    // back, so the bottom bar stays hidden.
    if (response.Body.ProfileInfo.ConfirmedEarlyAccessInfo) {
        FinishCityHomeEnterState();
    } else {
        OnShowEarlyAccessInfo.Raise();
    }
}

Task<bool> CityHomeState::LoadCityHomeSceneIfNeeded() {
    if (_context->LevelManager->IsCityHomeSceneActive() && !_forceReloadScene) co_return true;
    const auto result = co_await _context->LevelManager->LoadCityHomeScene();
    // Cleared whether or not the load succeeded, so one request forces one load.
    _forceReloadScene = false;
    co_return result.Success;
}

void CityHomeState::Reveal() {
    // Leaving for the globe does not stop the music, so on the way back it may still be playing
    // and must not be started again.
    if (!_context->AudioManager->IsPlayingMenuMusic())
        _visit->After(MUSIC_DELAY, [this] { _context->AudioManager->PlayMenuMusic(); });
    if (TeleportEffect().IsActive()) TeleportEffect().PlayTeleportInEffect();
}

void CityHomeState::FinishCityHomeEnterState() {
    if (!_latestCityHomeOverviewData) return;
    // From here on a reload raises the overview event itself. A reload that ended earlier, say
    // while the early access info was open, only stored its data, and the raise below hands that
    // out.
    _fnishedEnteringCityHome = true;
    OnLoadCityHomeOverviewComplete.Raise(*_latestCityHomeOverviewData);

    if (!ReactToOpenedNotificationIfNecessary()) OpenEntryPopup();
    // Subscribed after the direct check above, which deals with a notification opened before or
    // during entry; the listener is for those opened while the home is showing.
    _visit->Listen(NotificationManager::OnNotificationOpened, [this] {
        Log::Info("CityHomeState: HandleNotificationOpened: Notification opened event received");
        ReactToOpenedNotificationIfNecessary();
    });
}

void CityHomeState::OpenEntryPopup() {
    // The order of the branches is the priority: a session to continue hides unread admin
    // messages, which in turn come before the permission question and the feedback check.
    const auto& session = _latestCityHomeOverviewData->SessionToContinue;
    const auto& adminMessages = _latestCityHomeOverviewData->UnreadAdminMessagesInfo;
    if (session) {
        // Captures a copy, because a reload may replace the stored overview before the delay is
        // over.
        _visit->After(POPUP_DELAY, [session = *session] { OnViewSessionToContinue.Raise({session}); });
    } else if (adminMessages && !adminMessages->UnreadAdminMessageUuIds.empty()) {
        // Shows only the first: with three unread messages, two are left for later.
        ShowAdminMessage(adminMessages->UnreadAdminMessageUuIds.front());
    } else if (_context->NotificationManager->ShouldAskForNotificationPermission()) {
        _visit->After(POPUP_DELAY, [] { OnShowAskForNotificationPermission.Raise(); });
    } else {
        DuringVisit(CheckForFeedbackToRequest());
    }
}

bool CityHomeState::ReactToOpenedNotificationIfNecessary() {
    using Type = NotificationManager::NotificationType;
    const auto notification = _context->NotificationManager->GetLatestOpenedNotification();
    // An open session is the business of the start-up router.
    if (!notification || notification->Type == Type::ContinueSession) return false;
    // Consumed before the city is compared, so a notification for another city is dropped instead
    // of coming up again at the next entry. One for an open session has returned above and stays
    // available.
    _context->NotificationManager->ClearLatestOpenedNotification();

    if (notification->Type == Type::AdminMessage) {
        Log::Info("CityHomeState: Showing admin message with uuid: {}", notification->AdminMessageUuid);
        ShowAdminMessage(notification->AdminMessageUuid);
        return true;
    }
    // With city 3 selected and a notification for city 5 this returns false, and during entry
    // OpenEntryPopup then gets its turn. Having no selected city counts as a mismatch too. Admin
    // messages are handled above because they depend on no city.
    if (const auto cityId = _context->PreferencesManager->GetSelectedCityId(); cityId != notification->CityId) {
        Log::Warning(
            "CityHomeState: ReactToOpenedNotificationIfNecessary: City id from notification does not match currently "
            "set city id. Currently set city id: {} and notification city id: {}",
            cityId ? std::to_string(*cityId) : "", notification->CityId);
        return false;
    }
    const std::string& uuid = notification->CharacterMessageUuid;
    Log::Info("CityHomeState: Invoking OnViewNotificationCharacterMessageClicked with notification message uuid: {}",
              uuid);
    _visit->After(POPUP_DELAY, [this, uuid] { HandleViewCharacterMessageClicked(uuid); });
    return true;
}

void CityHomeState::ShowAdminMessage(std::string messageUuid) {
    _visit->After(POPUP_DELAY, [messageUuid] { AdminMessageReceivedUI::TriggerShowAdminMessage({messageUuid}); });
}

Task<> CityHomeState::CheckForFeedbackToRequest() {
    const CheckForFeedbackRequestDto request{.State = CheckForFeedbackRequestDto::AppState::CityHomeStart};
    // The request and the popup delay run side by side, so a slow reply is not delayed further.
    const auto response =
        co_await WithMinimumDelay(_context->NetworkManager->CheckForFeedbackRequest(request).Start(), POPUP_DELAY);
    const auto& [uuid, type, feedbackContext] = response.Body;
    // The error is tested first, so the fields bound above are looked at only in a successful
    // reply. A missing uuid, type or context means that there is nothing to ask.
    if (response.HasError() || !uuid || uuid->empty() || !type || !feedbackContext) co_return;
    Log::Info("CityHomeState: Requesting feedback with uuid: {} and type: {}", *uuid, EnumName(*type));
    GiveFeedbackUI::RequestFeedback.Raise({*uuid, *type, *feedbackContext});
}

bool CityHomeState::IsStale(double updateTime, float interval) const {
    // The comparison is strict: with an interval of 60, data aged exactly 60 is still fresh. With
    // refreshing enabled, RequireLeagueDataRefresh works through this line: a time of -5 makes the
    // age RealTime() + 5, which exceeds 5 as soon as the clock is above 0.
    return _refreshDataEnabled && Clock::RealTime() - updateTime > interval;
}

// Raises no overview event; the callers do that when their listeners are ready. The city id saved
// here is the one a notification's city is compared with.
void CityHomeState::StoreOverview(GameMenuCityHomeOverviewResponseDto overview) {
    _latestCityHomeOverviewData = overview;
    _lastUpdatedCityHomeOverviewDataTime = Clock::RealTime();

    PreferencesManager& preferences = *_context->PreferencesManager;
    preferences.SetSelectedCityId(overview.SelectedCity.Id);
    preferences.SetSelectedCityKey(overview.SelectedCity.Key);
    preferences.SetSelectedCityName(overview.SelectedCity.Name);
    _context->LocalizationManager->SetTargetLanguage(overview.SelectedLanguage.ShortName);
    _context->ProfileManager->SetProfile(overview.ProfileInfo);
}

Task<> CityHomeState::ReloadCityHomeOverviewData() {
    co_await Settled(DuringVisit(LoadOverview()));
}

Task<> CityHomeState::LoadOverview() {
    const auto response = co_await RequestOverview(*_context->NetworkManager);
    // A failed reload keeps the old overview and its old time, so stale data is asked for again at
    // the next focus.
    if (response.HasError()) co_return;
    StoreOverview(response.Body);
    if (_fnishedEnteringCityHome) OnLoadCityHomeOverviewComplete.Raise(response.Body);
}

void CityHomeState::RequestProfileData(bool forceRefresh) {
    // Data that is missing is loaded even while refreshing is disabled, because IsStale is only
    // the last of the three tests.
    if (forceRefresh || !_latestProfileData || IsStale(_lastUpdatedProfileDataTime, REFRESH_DATA_INTERVAL)) {
        DuringVisit(LoadProfileData());
    } else {
        OnLoadProfileDataComplete.Raise(*_latestProfileData);
    }
}

Task<> CityHomeState::LoadProfileData() {
    // A second call ends here, and the event of the running load answers both. The guard is
    // created only after this test; otherwise the refused call would clear the flag of the load
    // still in flight.
    if (std::exchange(_isLoadingProfileData, true)) co_return;
    const ScopeGuard landed([this] { _isLoadingProfileData = false; });
    const auto response = co_await _context->NetworkManager->GetCityHomeProfileStats({}).Start();
    if (response.HasError()) co_return;
    _latestProfileData = response.Body;
    _lastUpdatedProfileDataTime = Clock::RealTime();
    OnLoadProfileDataComplete.Raise(response.Body);
}

void CityHomeState::RequestLeagueData(bool respectRefreshInterval) {
    // The flag has the opposite sense of the one for profile data: true allows an answer from held
    // data, false always asks for a load.
    if (!respectRefreshInterval || !_latestLeagueData ||
        IsStale(_lastUpdatedLeagueDataTime, REFRESH_LEAGUE_DATA_INTERVAL)) {
        DuringVisit(LoadLeagueData());
    } else {
        OnLoadLeagueDataComplete.Raise(*_latestLeagueData);
    }
}

Task<> CityHomeState::LoadLeagueData() {
    if (std::exchange(_isLoadingLeagueData, true)) co_return;
    const ScopeGuard landed([this] { _isLoadingLeagueData = false; });
    const auto response = co_await _context->NetworkManager->GetCityHomeLeague({}).Start();
    if (response.HasError()) co_return;
    _latestLeagueData = response.Body;
    _lastUpdatedLeagueDataTime = Clock::RealTime();
    OnLoadLeagueDataComplete.Raise(response.Body);
}

void CityHomeState::HandleStartVornInLevelClicked(const LevelGameDto& level) {
    _context->AnalyticsManager->TriggerCityHomeLevelDetailsStartVornClicked(level.Name);
    StartVorn({.LevelId = level.Id});
}

void CityHomeState::HandleStartVornWithCharacterClicked(const CharacterRelationshipGameDto& relationship) {
    if (!_latestCityHomeOverviewData) return;
    std::vector<int> levelIds;
    for (const LevelGameDto& level : _latestCityHomeOverviewData->LevelsGame) {
        // Of an unlocked meetup level 3, an unlocked level 4 without meetups and a locked level 7,
        // only 3 is collected.
        if (level.IsUnlocked == true && level.UseForMeetups) levelIds.push_back(level.Id);
    }
    // Leaves before the analytics call, so a click that starts nothing is not counted, and
    // Random::Pick gets at least one id.
    if (levelIds.empty()) return;
    _context->AnalyticsManager->TriggerCityHomeRelationshipStartVornClicked(relationship.RelationshipLevel);
    StartVorn({.LevelId = Random::Pick(levelIds), .CharacterUuid = relationship.CharacterUuid});
}

void CityHomeState::HandleStartVornFromNotificationCharacterMessageClicked(int levelId, std::string characterUuid,
                                                                           std::string messageUuid) {
    _context->AnalyticsManager->TriggerNotificationCharacterMessageStartVornClicked();
    StartVorn({.LevelId = levelId, .CharacterUuid = characterUuid, .NotificationCharacterMessageUuid = messageUuid});
}

void CityHomeState::HandleContinueVornClicked(std::string sessionUuid) {
    _context->AnalyticsManager->TriggerContinueSessionContinueVornClicked();
    ContinueVorn({.SessionUuid = std::move(sessionUuid)});
}

void CityHomeState::LeaveForSession() {
    AnnounceExit(true);
}

// Not tied to the visit, unlike the loads: it has to outlast the home to see the result and, on
// failure, to enter the home again.
Task<> CityHomeState::StartVorn(StartSessionV2Dto request) {
    LeaveForSession();
    const auto result = co_await StateSwitchHelper::StartSession(_context, request, LEAVE_DELAY);
    if (!result.Success) _context->SwitchToState(this);
}

Task<> CityHomeState::ContinueVorn(ContinueSessionDto request) {
    LeaveForSession();
    const auto result = co_await StateSwitchHelper::ContinueSession(_context, request, CONTINUE_DELAY);
    if (!result.Success) _context->SwitchToState(this);
}

void CityHomeState::HandleSelectCityClicked() {
    _context->AnalyticsManager->TriggerCityHomeChangeCityClicked();
    AnnounceExit(false);
    // Gives the teleport effect time before the switch. The delay belongs to the visit, so it
    // lapses if the home is left some other way first.
    _visit->After(LEAVE_DELAY, [this] { _context->SwitchToState(_context->SelectCityState); });
}

void CityHomeState::HandleUnlockLevelClicked(const LevelGameDto& level) {
    DuringVisit(UnlockLevel(level));
}

// Takes the level by value, since the caller's reference may no longer be valid once the coroutine
// resumes after the request.
Task<> CityHomeState::UnlockLevel(LevelGameDto level) {
    const auto response =
        co_await WithMinimumDelay(_context->NetworkManager->UnlockLevel({.LevelId = level.Id}).Start(), UNLOCK_DELAY);
    // On an error none of the three events is raised, so listeners keep showing the level as
    // locked.
    if (response.HasError()) co_return;
    OnLevelUnlocked.Raise(level);
    OnProfileCoinInfoUpdated.Raise(response.Body.ProfileCoinInfo);
    OnAvailableLevelsUpdated.Raise(response.Body.LevelsGame);
}

void CityHomeState::HandleViewCharacterMessageClicked(std::string messageUuid) {
    OnViewNotificationCharacterMessageClicked.Raise({.NotificationCharacterMessageUuid = std::move(messageUuid)});
}

void CityHomeState::HandleCharacterMessageRead(std::string messageUuid, bool clickedOnSystemNotification) {
    DuringVisit(MarkAsRead({std::move(messageUuid), clickedOnSystemNotification}));
}

Task<> CityHomeState::MarkAsRead(MarkNotificationCharacterMessageAsReadDto request) {
    const auto response = co_await _context->NetworkManager->MarkNotificationCharacterMessageAsRead(request).Start();
    if (response.HasError()) co_return;
    // Raised before the reload, so listeners can mark the message without waiting for a second
    // request, and they are told even if the reload fails.
    OnNotificationCharacterMessageRead.Raise(request.NotificationCharacterMessageUuid);
    co_await ReloadCityHomeOverviewData();
}

}  // namespace Velquor
