/*
 * Requests league data when the tab is shown, at intervals while it stays open, and shortly after
 * a profile is followed or unfollowed. It also holds the list at its top, with scrolling off,
 * until the first show.
 */
#include "cityhome/leagues/CityHomeLeagueUI.h"

#include "app/GameManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/leagues/FollowProfileButtonUI.h"
#include "engine/ui/controls/ScrollView.h"

namespace Velquor {
namespace {

/// Gives the backend time to take the change.
constexpr float RELOAD_AFTER_FOLLOW_SECONDS = 0.15f;

}  // namespace

VQ_REGISTER(CityHomeLeagueUI);

void CityHomeLeagueUI::Describe(Fields& fields) {
    CityHomeTabUI::Describe(fields);
    VQ_REQUIRED(fields, scrollRect, scrollContent);
}

void CityHomeLeagueUI::Created() {
    CityHomeTabUI::Created();
    Listen(FollowProfileButtonUI::OnFollowProfileClicked, &CityHomeLeagueUI::HandleFollowingChanged);
    Listen(FollowProfileButtonUI::OnUnfollowProfileClicked, &CityHomeLeagueUI::HandleFollowingChanged);
}

void CityHomeLeagueUI::FirstFrame() {
    // Stays off until ResetScrollPosition turns it on again.
    scrollRect->SetEnabled(false);
    scrollContent->SetAnchoredY(0);
}

void CityHomeLeagueUI::Update() {
    // Real time is used for the interval, and a hidden tab makes no requests here.
    if (!IsShown() || Clock::RealTime() - _lastUpdateRequestTime <= UPDATE_INTERVAL) return;
    GameManager::Instance->CityHomeState->RequestLeagueData(true);
    _lastUpdateRequestTime = Clock::RealTime();
}

void CityHomeLeagueUI::Shown() {
    // Only the first show resets the list; later ones keep the learner's scroll position.
    if (std::exchange(_isFirstShow, false)) ResetScrollPosition();
    GameManager::Instance->CityHomeState->RequestLeagueData(true);
}

Task<> CityHomeLeagueUI::ResetScrollPosition() {
    // Lets one frame pass before the position is set and scrolling begins.
    co_await NextFrame();
    scrollContent->SetAnchoredY(0);
    scrollRect->SetEnabled(true);
}

Task<> CityHomeLeagueUI::HandleFollowingChanged() {
    // Each click has its own wait, so two quick clicks lead to two requests.
    co_await Seconds(RELOAD_AFTER_FOLLOW_SECONDS);
    GameManager::Instance->CityHomeState->RequestLeagueData(false);
}

}  // namespace Velquor
