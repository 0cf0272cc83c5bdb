/*
 * Signs in locally by encoding the provider, an address and that address's stored secret into an
 * ID token. The address is the chosen one, or else the setting, or else one made from the login
 * name. A failed sign-in returns only an error.
 */
#include "platform/ProviderSignIn.h"

#include <random>

#include "engine/core/Strings.h"
#include "engine/device/SecretStore.h"
#include "engine/device/Settings.h"
#include "engine/flow/Waits.h"
#include "platform/ServiceJournal.h"
#include "records/profile/LocalIdToken.h"

namespace Velquor::ProviderSignIn {
namespace {

using VelquorShared::LocalIdToken;

constexpr std::string_view JOURNAL = "sign-in";

// No value means that no choice was made and the default applies; an empty string means a
// cancelled choice.
std::optional<std::string> chosenEmail;

std::string DefaultEmail() {
    const char* login = std::getenv("USER");
    return Settings::Get("sign_in_email", fmt::format("{}@velquor.example", login && *login ? login : "learner"));
}

/// What proves to the server that a later sign-in is the same person's. It outlasts a logout.
std::string SecretOf(const std::string& email) {
    // The key holds no provider, so one address has the same secret with each of them.
    const std::string key = "signIn:" + email;
    std::string secret = SecretStore::Get(key);
    if (!secret.empty()) return secret;

    std::random_device entropy;
    while (secret.size() < LocalIdToken::SHORTEST_SECRET) secret += fmt::format("{:08x}", entropy());
    SecretStore::Set(key, secret);
    return secret;
}

}  // namespace

bool IsSupported(AuthProviderType provider) {
    return provider == AuthProviderType::Google || provider == AuthProviderType::Apple;
}

Task<SignInResult> SignIn(AuthProviderType provider) {
    co_await NextFrame();
    if (!IsSupported(provider)) co_return {.error = "The provider is not supported."};
    // Lower case comes before the secret is looked up, so spellings that differ only in case share
    // one secret.
    const std::string email = Strings::ToLower(chosenEmail.value_or(DefaultEmail()));
    if (email.empty()) {
        // Forgetting the choice limits the cancellation to one attempt, while a real address stays
        // chosen.
        chosenEmail.reset();
        co_return {.error = "The sign-in was cancelled."};
    }
    if (!Strings::Contains(email, "@")) co_return {.error = "The account has no e-mail address."};

    ServiceJournal::Append(JOURNAL, "sign-in", {{"provider", EnumName(provider)}});
    co_return {.email = email, .idToken = LocalIdToken{provider, email, SecretOf(email)}.Encode()};
}

void SignOut(AuthProviderType provider) {
    ServiceJournal::Append(JOURNAL, "sign-out", {{"provider", EnumName(provider)}});
}

void ChooseAccount(std::string email) {
    chosenEmail = std::move(email);
}

}  // namespace Velquor::ProviderSignIn
