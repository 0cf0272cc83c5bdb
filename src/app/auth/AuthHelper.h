#pragma once

// The learner's account: anonymous at first, later perhaps registered with Google or Apple. Its identifiers and tokens
// are kept by the preferences manager; the API client holds the copies that requests send.

#include "app/GameManager.h"
#include "backend/Response.h"
#include "records/profile/Auth.h"

namespace Velquor {

struct AuthResult {
    bool IsSuccess = false;
    std::optional<std::string> ErrorMessage;
    std::optional<ErrorDetailsDto> ErrorDetails;

    static AuthResult Success() { return {true}; }
    static AuthResult Failure(std::optional<std::string> errorMessage, std::optional<ErrorDetailsDto> errorDetails) {
        return {false, std::move(errorMessage), std::move(errorDetails)};
    }
};

namespace AuthHelper {

/// A token is in place after authentication, registration, login or renewal.
inline Event<> OnAuthSuccess;
/// A registered learner must log in again.
inline Event<> OnAuthLoginRequired;
/// The backend no longer knows the account, as after its deletion: the learner is to be signed out.
inline Event<> OnAuthAccountUnknown;
inline Event<> OnAuthFailed;
inline Event<> OnAuthLogout;

bool IsLoggedIn(Ref<GameManager> context);
bool HasStoredUser(Ref<GameManager> context);
/// From `OnAuthLoginRequired` or `OnAuthAccountUnknown` until the learner has signed in again or given the account up.
bool IsLoginRequired();
/// Whether a call failed because the learner is on the way to the login screen. Its caller then ends without a word;
/// any other unauthorised reply is an ordinary failure.
bool HasLoginTakenOver(const ResponseStatus& response);

/// Uses the stored token, or gets one anonymously.
Task<bool> HandleAuth(Ref<GameManager> context);
/// Tells whether a new access token is in place. The API client runs one renewal at a time.
Task<bool> HandleAuthTokenExpired(Ref<GameManager> context);
void RefreshNetworkManagerAccessTokenAndActiveProfile(Ref<GameManager> context);

Task<bool> RegisterAnonymously(Ref<GameManager> context);
Task<bool> LoginAnonymously(Ref<GameManager> context);
/// `token` is the identity token from the provider's sign-in.
Task<AuthResult> RegisterGoogle(Ref<GameManager> context, std::string token, bool marketingEmailOptIn);
Task<AuthResult> LoginGoogle(Ref<GameManager> context, std::string token);
Task<AuthResult> RegisterApple(Ref<GameManager> context, std::string token, bool marketingEmailOptIn);
Task<AuthResult> LoginApple(Ref<GameManager> context, std::string token);

void Logout(Ref<GameManager> context);
void RemoveAllAccountRelatedPrefs(Ref<GameManager> context);
void UpdatePreferencesAfterLogin(Ref<GameManager> context, const LoginResponseDto& response);
void UpdatePreferencesAndOriginLngAfterRegister(Ref<GameManager> context, const RegisterResponseDto& response);

}  // namespace AuthHelper
}  // namespace Velquor
