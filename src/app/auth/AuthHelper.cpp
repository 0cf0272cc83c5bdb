/*
 * Keeps the learner's account in the preferences and obtains, renews or drops the access token for
 * backend calls. HandleAuth serves the start of the app, HandleAuthTokenExpired a token that has
 * run out, and the Google and Apple functions a sign-in with a token from there. A new token is
 * stored first, and then Succeed copies it to NetworkManager and raises OnAuthSuccess. One flag,
 * shared by all calls, records that the login screen or a sign-out is taking over, which lets
 * callers tell that case from an ordinary failure.
 */
#include "app/auth/AuthHelper.h"

#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/DeviceHelper.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"

namespace Velquor::AuthHelper {
namespace {

// Set by RequireLogin and SignOutUnknownAccount, and cleared by Succeed and by the removal of the
// account. It is not stored, so it starts as false with each run of the app.
bool isLoginRequired = false;

// These three announce an outcome and return it.
bool Succeed(Ref<GameManager> context) {
    isLoginRequired = false;
    // Has to precede the event, so that calls made by its listeners already carry the new token
    // and profile.
    RefreshNetworkManagerAccessTokenAndActiveProfile(context);
    OnAuthSuccess.Raise();
    return true;
}

bool Fail() {
    OnAuthFailed.Raise();
    return false;
}

bool RequireLogin() {
    // Set before the event is raised, so that listeners and the waiting callers see it when they
    // ask IsLoginRequired.
    isLoginRequired = true;
    OnAuthLoginRequired.Raise();
    return false;
}

/// Calls that meet the unknown account while the sign-out is on its way say so once.
bool SignOutUnknownAccount() {
    // The first call finds false, sets the flag and raises the event. A second call before the
    // sign-out finds true and stays silent. Logout clears the flag, after which an unknown account
    // is announced again.
    if (!std::exchange(isLoginRequired, true)) OnAuthAccountUnknown.Raise();
    return false;
}

// A template, because the login and register replies are separate types that share these five
// fields.
template <class Account>
void StoreAccount(PreferencesManager& preferences, const Account& account) {
    preferences.SetUserUuid(account.UserUuid);
    preferences.SetActiveProfileUuid(account.ProfileUuid);
    preferences.SetUserIsAnonymous(account.UserIsAnonymous);
    preferences.SetAuthAccessToken(account.AccessToken);
    preferences.SetAuthRefreshToken(account.RefreshToken);
}

void ForgetAccount(PreferencesManager& preferences) {
    // Writes the default values of a reply over the whole account, with the anonymous flag set.
    // City and languages are left as they are; RemoveAllAccountRelatedPrefs clears the city and
    // the target language as well.
    StoreAccount(preferences, LoginResponseDto{.UserIsAnonymous = true});
}

// The way that the Google and Apple functions share. A failed call leaves the preferences
// untouched, so the account from before stays usable, and its error text goes back to the caller.
template <class Reply, class Update>
Task<AuthResult> SignIn(Ref<GameManager> context, NetworkCall<Reply> call, Update updatePreferences) {
    const auto response = co_await call.Start();
    if (response.HasError()) {
        Fail();
        co_return AuthResult::Failure(response.ErrorMessage, response.ErrorDetails);
    }
    // Must run before Succeed, which reads the token and the profile from the preferences.
    updatePreferences(context, response.Body);
    Succeed(context);
    co_return AuthResult::Success();
}

}  // namespace

// Tells that a token is stored, not that the backend still accepts it. An expired one is dealt
// with in HandleAuthTokenExpired.
bool IsLoggedIn(Ref<GameManager> context) {
    return !context->PreferencesManager->GetAuthAccessToken().empty();
}

bool HasStoredUser(Ref<GameManager> context) {
    const PreferencesManager& preferences = *context->PreferencesManager;
    // Either id is enough, since LoginAnonymously can log in with the profile when the user id is
    // missing.
    return !preferences.GetUserUuid().empty() || !preferences.GetActiveProfileUuid().empty();
}

bool IsLoginRequired() {
    return isLoginRequired;
}

// Both parts are needed: the flag alone may stem from another call, and an unauthorized reply
// alone does not mean that a login screen is coming.
bool HasLoginTakenOver(const ResponseStatus& response) {
    return response.HasUnauthorizedError() && isLoginRequired;
}

// With a token stored, this succeeds without a backend call. Otherwise no stored ids lead to a new
// anonymous account, an anonymous account is logged in again, and a registered one needs the
// learner, so the login screen is requested.
Task<bool> HandleAuth(Ref<GameManager> context) {
    if (!IsLoggedIn(context)) {
        if (!HasStoredUser(context)) {
            co_await RegisterAnonymously(context);
        } else if (context->PreferencesManager->GetUserIsAnonymous()) {
            co_await LoginAnonymously(context);
        } else {
            co_return RequireLogin();
        }
    }
    // The results of the two calls above are not needed: each stores a token when it succeeds, so
    // the stored token tells the outcome.
    co_return IsLoggedIn(context) ? Succeed(context) : Fail();
}

Task<bool> HandleAuthTokenExpired(Ref<GameManager> context) {
    // A token with no account stored is left from one that has been signed out or deleted since the call began: there
    // is nothing to renew, and a new account in its place would bring back the one that the learner left.
    if (!HasStoredUser(context)) co_return false;

    const Ref<PreferencesManager> preferences = context->PreferencesManager;
    // The expired token goes before the first wait, so IsLoggedIn answers false until a new one is
    // stored.
    preferences->SetAuthAccessToken("");
    const std::string refreshToken = preferences->GetAuthRefreshToken();
    const std::string userUuid = preferences->GetUserUuid();
    // A registered account cannot be renewed without a refresh token and has to log in. Past this
    // line, an empty refresh token therefore means an anonymous account.
    if (refreshToken.empty() && !preferences->GetUserIsAnonymous()) co_return RequireLogin();
    // Succeed runs only if the login returned true, since it needs the token that the login has
    // just stored.
    if (refreshToken.empty() || userUuid.empty()) co_return co_await LoginAnonymously(context) && Succeed(context);

    const RefreshAccessTokenRequestDto request{refreshToken, userUuid, DeviceHelper::GetDeviceId()};
    const auto response = co_await context->NetworkManager->RefreshAccessToken(request).Start();
    // The specific codes are tested before HasError, which would otherwise turn each of them into
    // a plain failure.
    if (response.HasErrorCode(ErrorDetailsDto::ERROR_TOKEN_EXPIRED_ANONYMOUS)) {
        co_return co_await LoginAnonymously(context) && Succeed(context);
    }
    if (response.HasErrorCode(ErrorDetailsDto::ERROR_TOKEN_EXPIRED_REGISTERED)) co_return RequireLogin();
    if (response.HasErrorCode(ErrorDetailsDto::ERROR_USER_NOT_FOUND)) co_return SignOutUnknownAccount();
    if (response.HasError()) co_return Fail();

    // The refresh token and the active profile are not replaced here, so the stored ones stay in
    // use.
    preferences->SetAuthAccessToken(response.Body.AccessToken);
    preferences->SetUserUuid(response.Body.UserUuid);
    preferences->SetUserIsAnonymous(response.Body.UserIsAnonymous);
    co_return Succeed(context);
}

// NetworkManager holds its own copies, so a new token or profile in the preferences has to be
// passed on before calls can use it.
void RefreshNetworkManagerAccessTokenAndActiveProfile(Ref<GameManager> context) {
    context->NetworkManager->AuthToken = context->PreferencesManager->GetAuthAccessToken();
    context->NetworkManager->ProfileUuid = context->PreferencesManager->GetActiveProfileUuid();
}

// Stores the new account but raises no event and does not update NetworkManager. HandleAuth does
// both through Succeed or Fail.
Task<bool> RegisterAnonymously(Ref<GameManager> context) {
    RegisterAnonymousRequestDto request{.OriginLanguageCode = Localizor::GetSelectedLocaleCode(),
                                        .TimeZoneOffset = Localizor::GetTimeZoneOffsetHours(),
                                        .DeviceId = DeviceHelper::GetDeviceId()};
    Log::Info("Registering new profile with origin language '{} and timeZoneOffset: {}h ' ...",
              request.OriginLanguageCode, request.TimeZoneOffset);
    // The invite id is set just for a deep link that is a friend invite; otherwise the request
    // goes out without one.
    if (const auto link = context->AttributionManager->GetDeepLinkInfo(); link && link->IsFriendInvite()) {
        request.InviteId = link->GetInviteUuid();
        Log::Info("Registering with invite id: {}", request.InviteId.value_or(""));
    }

    const auto response = co_await context->NetworkManager->RegisterAnonymous(request).Start();
    if (response.IsSuccess()) UpdatePreferencesAndOriginLngAfterRegister(context, response.Body);
    co_return response.IsSuccess();
}

Task<bool> LoginAnonymously(Ref<GameManager> context) {
    Log::Info("Logging in ...'");
    const Ref<PreferencesManager> preferences = context->PreferencesManager;
    LoginAnonymousRequestDto request{.DeviceId = DeviceHelper::GetDeviceId()};
    // The request names the user if one is stored, and otherwise the profile, but not both.
    if (preferences->GetUserUuid().empty()) {
        request.ProfileUuid = preferences->GetActiveProfileUuid();
    } else {
        request.UserUuid = preferences->GetUserUuid();
    }

    const auto response = co_await context->NetworkManager->LoginAnonymous(request).Start();
    if (response.IsSuccess()) {
        StoreAccount(*preferences, response.Body);
    } else if (response.ResponseCode == HttpStatus::NOT_FOUND) {
        Log::Error("Error: user not found, removing profile from prefs");
        ForgetAccount(*preferences);
    }
    co_return response.IsSuccess();
}

// The stored user id goes along with the registration, which the login functions do not send. The
// choice about marketing mail is passed on as given.
Task<AuthResult> RegisterGoogle(Ref<GameManager> context, std::string token, bool marketingEmailOptIn) {
    const RegisterGoogleRequestDto request{context->PreferencesManager->GetUserUuid(), DeviceHelper::GetDeviceId(),
                                           std::move(token), marketingEmailOptIn};
    return SignIn(context, context->NetworkManager->RegisterGoogle(request),
                  UpdatePreferencesAndOriginLngAfterRegister);
}

Task<AuthResult> LoginGoogle(Ref<GameManager> context, std::string token) {
    const LoginGoogleRequestDto request{{DeviceHelper::GetDeviceId()}, std::move(token)};
    return SignIn(context, context->NetworkManager->LoginGoogle(request), UpdatePreferencesAfterLogin);
}

Task<AuthResult> RegisterApple(Ref<GameManager> context, std::string token, bool marketingEmailOptIn) {
    const RegisterAppleRequestDto request{context->PreferencesManager->GetUserUuid(), DeviceHelper::GetDeviceId(),
                                          std::move(token), marketingEmailOptIn};
    return SignIn(context, context->NetworkManager->RegisterApple(request), UpdatePreferencesAndOriginLngAfterRegister);
}

Task<AuthResult> LoginApple(Ref<GameManager> context, std::string token) {
    const LoginAppleRequestDto request{{DeviceHelper::GetDeviceId()}, std::move(token)};
    return SignIn(context, context->NetworkManager->LoginApple(request), UpdatePreferencesAfterLogin);
}

void Logout(Ref<GameManager> context) {
    // Reported first, while the account is still stored. OnAuthLogout comes last, so its listeners
    // find the account already removed.
    context->AnalyticsManager->TriggerAuthLogout();
    RemoveAllAccountRelatedPrefs(context);
    OnAuthLogout.Raise();
}

void RemoveAllAccountRelatedPrefs(Ref<GameManager> context) {
    PreferencesManager& preferences = *context->PreferencesManager;
    // Cleared with the account, because a login that was required for it no longer applies.
    isLoginRequired = false;
    ForgetAccount(preferences);
    context->LocalizationManager->ClearTargetLanguage();
    preferences.ClearSelectedCityId();
    preferences.ClearSelectedCityKey();
    preferences.ClearSelectedCityName();
}

// Values that the reply lacks are cleared, so that the target language and city of the previous
// account do not carry over to this one. The origin language is the exception and stays as it is
// when the reply names none.
void UpdatePreferencesAfterLogin(Ref<GameManager> context, const LoginResponseDto& response) {
    PreferencesManager& preferences = *context->PreferencesManager;
    StoreAccount(preferences, response);

    LocalizationManager& localization = *context->LocalizationManager;
    if (response.SelectedOriginLanguage) localization.SetOriginLanguage(*response.SelectedOriginLanguage);
    if (response.SelectedTargetLanguage) {
        localization.SetTargetLanguage(*response.SelectedTargetLanguage);
    } else {
        localization.ClearTargetLanguage();
    }

    // If the last account had city 3 and the reply names none, the id is cleared, and InitState
    // then takes the path for a learner without a city.
    response.SelectedCityId ? preferences.SetSelectedCityId(*response.SelectedCityId)
                            : preferences.ClearSelectedCityId();
    response.SelectedCityName ? preferences.SetSelectedCityName(*response.SelectedCityName)
                              : preferences.ClearSelectedCityName();
    response.SelectedCityKey ? preferences.SetSelectedCityKey(*response.SelectedCityKey)
                             : preferences.ClearSelectedCityKey();
}

// In contrast to a login, this leaves the target language and the selected city untouched.
void UpdatePreferencesAndOriginLngAfterRegister(Ref<GameManager> context, const RegisterResponseDto& response) {
    StoreAccount(*context->PreferencesManager, response);
    context->LocalizationManager->SetOriginLanguage(response.OriginLanguageCode);
}

}  // namespace Velquor::AuthHelper
