/*
 * Runs the start screen from the loading of its scene to the hand-over to city selection, and
 * reports progress through static events. Entering loads the scene, waits for the assets and then
 * announces the state; a login requested beforehand opens only after that. Starting anonymously
 * clears the stored account preferences, authenticates and switches state on success, so a failure
 * leaves the learner on this screen.
 */
#include "onboarding/FirstStartState.h"

#include "app/auth/AuthHelper.h"
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/InfoManager.h"
#include "cityhome/globe/SelectCityState.h"
#include "cityhome/globe/SpaceScene.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/localization/Localizor.h"

namespace Velquor {
namespace {

constexpr float LOGIN_DELAY = 0.2f;
constexpr float UNTIL_DISMISSED = 0;

}  // namespace

Task<> FirstStartState::Enter() {
    if (!co_await SpaceScene::LoadIfNeeded(Name())) co_return;
    co_await Frames(SpaceScene::SETTLING_FRAMES);
    co_await _context->AssetLoadingManager->WaitForAllAssetsLoaded();
    // The waits above can outlast the state, so neither the music nor the start event may follow
    // once another state is current.
    if (!IsCurrent()) co_return;
    SpaceScene::PlayMusic();
    OnStateStarted.Raise();
    if (_authLoginRequested) co_await OpenRequestedLogin();
}

Task<> FirstStartState::OpenRequestedLogin() {
    co_await Seconds(LOGIN_DELAY);
    OnLoginClicked.Raise();
    if (_authLoginExpired)
        _context->InfoManager->ShowNewInfo(Localizor::Text("Authentication", "expired_login"), UNTIL_DISMISSED);
    _authLoginRequested = false;
    _authLoginExpired = false;
}

Task<> FirstStartState::RevealScene() {
    OnInitialSceneLoaded.Raise();
    co_await SpaceScene::CoverWhileSettling();
    SpaceScene::Uncover();
}

Task<> FirstStartState::HandleGetStartedClicked() {
    // The button stays live while it fades, which may outlast the state.
    if (!IsCurrent() || std::exchange(_isGettingStarted, true)) co_return;
    // Created only after the check above, so a rejected second tap cannot clear the flag while the
    // first is still at work. It resets the flag on success, failure and exception alike.
    const ScopeGuard ended([this] { _isGettingStarted = false; });

    _context->AnalyticsManager->TriggerGetStartedClicked();
    _context->AttributionManager->TriggerGetStartedClicked();
    AuthHelper::RemoveAllAccountRelatedPrefs(_context);
    OnAuthStart.Raise();
    if (co_await AuthHelper::HandleAuth(_context)) {
        OnAuthComplete.Raise();
        _context->SwitchToState(_context->SelectCityState);
    } else {
        OnAuthFailed.Raise();
    }
}

void FirstStartState::HandleLoginClicked() {
    _context->AnalyticsManager->TriggerFirstStartLoginClicked();
    OnLoginClicked.Raise();
}

void FirstStartState::RequestAuthLogin(bool expired) {
    _authLoginRequested = true;
    _authLoginExpired = expired;
}

}  // namespace Velquor
