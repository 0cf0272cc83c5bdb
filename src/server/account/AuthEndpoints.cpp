/*
 * Gives callers accounts and tokens. A new account starts anonymous and stays so until a row in
 * `identities` ties it to a provider, an address and a hashed secret. Registering with a provider
 * therefore works on an existing account, whereas signing in with one finds the account by the
 * address in the ID token. Both end in `SignIn`, which issues an access and a refresh token, and
 * `Refresh` later takes the second to issue a new first.
 */
#include "server/account/AuthEndpoints.h"

#include "engine/core/Guid.h"
#include "records/ErrorDetailsDto.h"
#include "records/profile/LocalIdToken.h"
#include "server/account/LearnerRouter.h"
#include "server/account/Tokens.h"
#include "server/http/Checks.h"

namespace Velquor::Server {
namespace {

HttpError UnknownUser() {
    return {404, ErrorDetailsDto::ERROR_USER_NOT_FOUND, "The account is unknown."};
}

// The same 403 answers a token that does not decode, one of another provider than the route's, and
// one with the wrong secret.
HttpError InvalidIdToken() {
    return {403, ErrorDetailsDto::ERROR_PROVIDER_TOKEN_INVALID, "The ID token is not valid."};
}

// A missing or empty id gives no value, which is NULL in the queries, where it equals nothing, not
// even another NULL.
std::optional<std::string> DeviceHash(const std::optional<std::string>& deviceId) {
    return Strings::IsNullOrEmpty(deviceId) ? std::nullopt : std::optional(Tokens::Hash(*deviceId));
}

/// The members that a registration's reply shares with a login's.
template <class Reply>
Reply SignIn(const Learner& learner) {
    // Designated initialisers need `Reply` to declare these members in this order.
    return {.AccessToken = Tokens::Issue(learner.database, learner.id, TokenKind::Access),
            .RefreshToken = Tokens::Issue(learner.database, learner.id, TokenKind::Refresh),
            .UserUuid = learner.userUuid,
            .ProfileUuid = learner.profileUuid,
            .UserIsAnonymous = learner.IsAnonymous()};
}

RegisterResponseDto Registered(const Learner& learner) {
    auto reply = SignIn<RegisterResponseDto>(learner);
    reply.OriginLanguageCode = learner.originLanguage;
    return reply;
}

/// The app goes straight to the city that this names, so it must be one whose intro is over.
LoginResponseDto LoggedIn(const Learner& learner) {
    auto reply = SignIn<LoginResponseDto>(learner);
    reply.SelectedOriginLanguage = learner.originLanguage;
    // While the intro of a newly chosen city runs, `homeCityId` still names the city before, so
    // the reply names none. Two empty optionals compare equal, and without the first test
    // `SelectedCity` would throw.
    if (learner.homeCityId && learner.homeCityId == learner.cityId) {
        const City& city = learner.SelectedCity();
        reply.SelectedTargetLanguage = city.language;
        reply.SelectedCityId = city.id;
        reply.SelectedCityKey = city.key;
        reply.SelectedCityName = city.name.In(learner.originLanguage);
    }
    return reply;
}

// Each row pairs the account that follows with the profile followed, so the two rows make it
// mutual. An invite id that matches no account is ignored and the registration goes through.
void BefriendInviter(const Learner& learner, const std::string& inviteId) {
    const auto inviter = learner.database.QueryOne("SELECT * FROM accounts WHERE invite_id = ?", inviteId);
    if (!inviter) return;
    learner.database.Execute("INSERT INTO follows VALUES (?, ?), (?, ?)", learner.id, inviter->Text("profile_uuid"),
                             inviter->Long("id"), learner.profileUuid);
}

RegisterAnonymousResponseDto RegisterAnonymous(const Services& services, const RegisterAnonymousRequestDto& body) {
    const Language* origin = Find(services.content.languages, &Language::key, body.OriginLanguageCode);
    const int64_t id = services.database.Insert(
        "INSERT INTO accounts (user_uuid, profile_uuid, invite_id, device_hash, created_at, origin_language, "
        "utc_offset) VALUES (?, ?, ?, ?, ?, ?, ?)",
        Guid::New(), Guid::New(), Guid::New(), DeviceHash(body.DeviceId), DateTime::UtcNow(),
        origin ? origin->key : "en",
        CheckRange(body.TimeZoneOffset, -Learner::LARGEST_UTC_OFFSET, Learner::LARGEST_UTC_OFFSET));
    // Read back from the new row, so that it holds the uuids just made and the columns' defaults.
    const Learner learner(services, id);
    if (body.InviteId) BefriendInviter(learner, *body.InviteId);
    return {Registered(learner)};
}

/// The device must be the one that registered. A profile's uuid is public, so it never suffices alone.
LoginAnonymousResponseDto LoginAnonymous(const Services& services, const LoginAnonymousRequestDto& body) {
    // By the user's uuid, a stored hash must match, though an account registered without a device
    // id needs none. By the profile's uuid, the hash must match in every case. Without a device id
    // in the request `?3` is NULL, and both comparisons with it fail.
    const auto account = services.database.QueryOne(
        "SELECT id FROM accounts WHERE (user_uuid = ?1 AND (device_hash = ?3 OR device_hash IS NULL)) "
        "OR (profile_uuid = ?2 AND device_hash = ?3)",
        body.UserUuid, body.ProfileUuid, DeviceHash(body.DeviceId));
    if (!account) throw UnknownUser();
    const Learner learner(services, account->Long("id"));
    if (!learner.IsAnonymous()) throw HttpError::Forbidden("The account signs in with its provider.");
    return {LoggedIn(learner)};
}

RefreshAccessTokenResponseDto Refresh(const Services& services, const RefreshAccessTokenRequestDto& body) {
    const auto account = services.database.QueryOne("SELECT id FROM accounts WHERE user_uuid = ?", body.UserUuid);
    if (!account) throw UnknownUser();
    const Learner learner(services, account->Long("id"));
    // The token must belong to the account that the uuid names, so another learner's valid token
    // is refused too.
    if (Tokens::FindAccount(services.database, body.RefreshToken, TokenKind::Refresh) != learner.id) {
        throw HttpError(401,
                        learner.IsAnonymous() ? ErrorDetailsDto::ERROR_TOKEN_EXPIRED_ANONYMOUS
                                              : ErrorDetailsDto::ERROR_TOKEN_EXPIRED_REGISTERED,
                        "The refresh token is wrong or expired.");
    }
    return {Tokens::Issue(services.database, learner.id, TokenKind::Access), learner.userUuid, learner.IsAnonymous()};
}

LocalIdToken ReadIdToken(AuthProviderType provider, const std::string& text) {
    const auto token = LocalIdToken::Decode(text);
    if (!token || token->Provider != provider) throw InvalidIdToken();
    return *token;
}

RegisterResponseDto Register(const Learner& learner, const std::string& userUuid, const LocalIdToken& token) {
    Database& database = learner.database;
    if (userUuid != learner.userUuid) throw HttpError::Forbidden("The account is not the caller's.");
    // The caller's own row is left out, so registering one's own address again reaches the check
    // below instead of being told that the address is taken.
    if (database.QueryOne("SELECT 1 FROM identities WHERE email = ? AND account_id != ?", token.Email, learner.id)) {
        throw HttpError(409, ErrorDetailsDto::ERROR_EMAIL_ALREADY_IN_USE, "The address belongs to another account.");
    }
    // An account already tied to Google gets the error for a different provider when it sends an
    // Apple token, and the one for the same provider when it sends a Google token.
    if (const auto identity = database.QueryOne("SELECT * FROM identities WHERE account_id = ?", learner.id)) {
        const bool isSameProvider = identity->As<AuthProviderType>("provider") == token.Provider;
        throw HttpError(409,
                        isSameProvider ? ErrorDetailsDto::ERROR_SAME_AUTH_PROVIDER_ALREADY_USED
                                       : ErrorDetailsDto::ERROR_DIFFERENT_AUTH_PROVIDER_USED,
                        "The account is already registered.");
    }
    // This must come before `Registered`, which looks for the identity to say whether the account
    // is anonymous.
    database.Execute("INSERT INTO identities VALUES (?, ?, ?, ?)", learner.id, token.Provider, token.Email,
                     Tokens::Hash(token.Secret));
    return Registered(learner);
}

LoginResponseDto Login(const Services& services, const LocalIdToken& token) {
    const auto identity = services.database.QueryOne("SELECT * FROM identities WHERE email = ?", token.Email);
    if (!identity) throw UnknownUser();
    // Checked before the secret, so someone who picked the wrong provider is told so.
    if (identity->As<AuthProviderType>("provider") != token.Provider) {
        throw HttpError(409, ErrorDetailsDto::ERROR_DIFFERENT_AUTH_PROVIDER_USED, "The account has another provider.");
    }
    if (identity->Text("secret_hash") != Tokens::Hash(token.Secret)) throw InvalidIdToken();
    return LoggedIn(Learner(services, identity->Long("account_id")));
}

RegisterGoogleResponseDto RegisterGoogle(Learner& learner, const RegisterGoogleRequestDto& body) {
    return {Register(learner, body.UserUuid, ReadIdToken(AuthProviderType::Google, body.GoogleIdToken))};
}

RegisterAppleResponseDto RegisterApple(Learner& learner, const RegisterAppleRequestDto& body) {
    return {Register(learner, body.UserUuid, ReadIdToken(AuthProviderType::Apple, body.AppleIdToken))};
}

LoginGoogleResponseDto LoginGoogle(const Services& services, const LoginGoogleRequestDto& body) {
    return {Login(services, ReadIdToken(AuthProviderType::Google, body.GoogleIdToken))};
}

LoginAppleResponseDto LoginApple(const Services& services, const LoginAppleRequestDto& body) {
    return {Login(services, ReadIdToken(AuthProviderType::Apple, body.AppleIdToken))};
}

}  // namespace

// The first parameter of each function decides who may call it: the two that register with a
// provider take a `Learner&`, for which the router asks for an account, and the other five take
// the services alone.
void AuthEndpoints::AddRoutes(LearnerRouter& router) {
    router.Post("/auth/anonymous/register", RegisterAnonymous);
    router.Post("/auth/anonymous/login", LoginAnonymous);
    router.Post("/auth/refreshAccessToken", Refresh);
    router.Post("/auth/google/register", RegisterGoogle);
    router.Post("/auth/google/login", LoginGoogle);
    router.Post("/auth/apple/register", RegisterApple);
    router.Post("/auth/apple/login", LoginApple);
}

}  // namespace Velquor::Server
