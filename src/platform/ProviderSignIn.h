#pragma once

// Signing in with an identity provider, which vouches for an e-mail address with an ID token for the backend.
//
//   const SignInResult result = co_await ProviderSignIn::SignIn(AuthProviderType::Google);
//   if (result.IsSuccess()) co_await AuthHelper::LoginGoogle(context, result.idToken);
//
// On Linux both providers are local. They issue a `LocalIdToken`, which only the local server accepts, for the address
// in the setting "sign_in_email" or else one made from the user's login name. Main thread.

#include "engine/flow/Task.h"
#include "records/profile/Auth.h"

namespace Velquor {

struct SignInResult {
    /// Empty on success.
    std::string error;
    std::string email;
    /// A credential: it is never logged.
    std::string idToken;

    bool IsSuccess() const { return error.empty(); }
};

namespace ProviderSignIn {

using VelquorShared::AuthProviderType;

bool IsSupported(AuthProviderType provider);
/// Ends in a later frame.
Task<SignInResult> SignIn(AuthProviderType provider);
/// The account stays with the provider, and can be signed in to again.
void SignOut(AuthProviderType provider);

/// Stands for the provider's list of accounts: later sign-ins use this address. An empty one cancels the next.
void ChooseAccount(std::string email);

}  // namespace ProviderSignIn
}  // namespace Velquor
