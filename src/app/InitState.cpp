/*
 * Signs the stored account in and then picks the first screen. Without an account that is the
 * start screen; with a selected city it is a session from an opened notification or else the city
 * home; with no city it is an unfinished intro or session or else the city selection. The two
 * handlers return true when the next state is taken care of, and on false the flow falls back to
 * its default state.
 */
#include "app/InitState.h"

#include "app/StateSwitchHelper.h"
#include "app/auth/AuthHelper.h"
#include "app/managers/PreferencesManager.h"
#include "app/util/UnsentTexts.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/globe/SelectCityState.h"
#include "onboarding/FirstStartState.h"
#include "services/NotificationManager.h"
#include "services/localization/LocalizationManager.h"

namespace Velquor {
namespace {

constexpr float AUTH_RETRY_SECONDS = 10;

}  // namespace

void InitState::OnEnterState() {
    ChooseFirstState();
}

void InitState::OnLeaveState() {
    // A required login can take over while a call is pending.
    StopFlows();
}

// Each switch in this flow has to be its last step: it calls OnLeaveState, which stops the flows
// of this state, this one included.
Task<> InitState::ChooseFirstState() {
    // The start screen would erase a stored account, so it is no way out while the backend still knows that account.
    while (HasActiveUser() && !co_await AuthHelper::HandleAuth(_context)) {
        // GameManager reacts to the required login by switching to FirstStartState, so a switch
        // from here would compete with it.
        if (AuthHelper::IsLoginRequired()) co_return;
        // The failed attempt may have removed an account that the backend does not know. Then the
        // loop ends at once instead of after another 10 seconds.
        if (HasActiveUser()) co_await Seconds(AUTH_RETRY_SECONDS);
    }

    if (HasActiveUser()) {
        UnsentTexts::SendKept();
        co_await StoreOriginLanguageFromDevice();
    }
    // The account is looked up again, since it can be gone after the wait for the profile update.
    if (!HasActiveUser()) {
        _context->SwitchToState(_context->FirstStartState);
    } else if (HasSelectedCity()) {
        if (!co_await HandlePotentialClickedNotification()) _context->SwitchToState(_context->CityHomeState);
    } else {
        if (!co_await HandlePotentialActiveIntro()) _context->SwitchToState(_context->SelectCityState);
    }
}

bool InitState::HasActiveUser() const {
    return AuthHelper::HasStoredUser(_context);
}

Task<> InitState::StoreOriginLanguageFromDevice() {
    const auto language = _context->LocalizationManager->TakeOriginLanguageFromDevice();
    if (!language) co_return;
    Log::Info("InitState: Storing the device's origin language {} in the profile", *language);
    co_await _context->NetworkManager->UpdateProfile({.OriginLanguageShortName = *language}).Start();
}

bool InitState::HasSelectedCity() const {
    return _context->PreferencesManager->GetSelectedCityId().has_value();
}

Task<bool> InitState::HandlePotentialClickedNotification() {
    const auto notification = _context->NotificationManager->GetLatestOpenedNotification();
    Log::Info("InitState: HandlePotentialClickedNotification: {}", notification ? notification->ToString() : "");
    if (!notification) co_return false;

    // With city 3 selected, a notification for city 5 is passed over and the city home opens.
    if (_context->PreferencesManager->GetSelectedCityId() != notification->CityId) {
        Log::Warning("InitState: HandlePotentialClickedNotification: CityId mismatch");
        co_return false;
    }
    if (notification->Type != NotificationManager::NotificationType::ContinueSession) co_return false;

    Log::Info("InitState: HandlePotentialClickedNotification: ContinueSession");
    co_return (co_await StateSwitchHelper::ContinueSession(_context, {notification->SessionToContinueUuid})).Success;
}

Task<bool> InitState::HandlePotentialActiveIntro() {
    const auto response = co_await _context->NetworkManager->GetActiveIntro({}).Start();
    // If the login screen is taking over, true keeps the caller from switching to SelectCityState
    // on top of it. Other errors give false and lead to the city selection.
    if (response.HasError()) co_return AuthHelper::HasLoginTakenOver(response);

    const auto& [cityId, type, sessionUuid] = response.Body;
    if (cityId && type) co_return (co_await StateSwitchHelper::StartIntro(_context, *type, *cityId)).Success;
    // A missing uuid and an empty one both mean that there is nothing to continue.
    if (sessionUuid.value_or("").empty()) co_return false;
    co_return (co_await StateSwitchHelper::ContinueSession(_context, {*sessionUuid})).Success;
}

}  // namespace Velquor
