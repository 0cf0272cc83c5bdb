/*
 * Carries the exchange for registering, logging in and renewing an access token, for anonymous,
 * Google and Apple accounts. The login replies share one base and the registration replies
 * another, and both bases bring an access token and a refresh token. The refresh request sends the
 * latter back with the user UUID to get a new access token. Anonymous replies repeat the access
 * token as `Token`, a copy that has to be renewed when the original changes.
 */
#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

VQ_ENUM(AuthProviderType, Google, Apple);

namespace AuthProviderHelper {

/// "Unknown" for a value that names no provider.
std::string GetProviderName(AuthProviderType type);

}  // namespace AuthProviderHelper

struct LoginRequestDto {
    std::string DeviceId;

    VQ_MEMBERS(DeviceId);
};

struct LoginGoogleRequestDto : LoginRequestDto {
    std::string GoogleIdToken;

    VQ_MEMBERS_AFTER(LoginRequestDto, GoogleIdToken);
};

struct LoginAppleRequestDto : LoginRequestDto {
    std::string AppleIdToken;

    VQ_MEMBERS_AFTER(LoginRequestDto, AppleIdToken);
};

// Stands apart from `LoginRequestDto` because the device id may be empty here, while there it is a
// plain string.
struct LoginAnonymousRequestDto {
    std::optional<std::string> UserUuid;
    std::optional<std::string> DeviceId;
    /// Set only when no user UUID is stored.
    std::optional<std::string> ProfileUuid;

    VQ_MEMBERS(UserUuid, DeviceId, ProfileUuid);
};

struct LoginResponseDto {
    std::string AccessToken;
    std::string RefreshToken;
    std::string UserUuid;
    std::string ProfileUuid;
    bool UserIsAnonymous = false;
    std::optional<std::string> SelectedOriginLanguage;
    /// From here on, none clears what the device has stored.
    std::optional<std::string> SelectedTargetLanguage;
    std::optional<int> SelectedCityId;
    std::optional<std::string> SelectedCityKey;
    std::optional<std::string> SelectedCityName;

    VQ_MEMBERS(AccessToken, RefreshToken, UserUuid, ProfileUuid, UserIsAnonymous, SelectedOriginLanguage,
               SelectedTargetLanguage, SelectedCityId, SelectedCityKey, SelectedCityName);
};

// A distinct type with the fields of the base, so a field that only Google logins need can go here
// without touching the other replies.
struct LoginGoogleResponseDto : LoginResponseDto {};

struct LoginAppleResponseDto : LoginResponseDto {};

struct LoginAnonymousResponseDto : LoginResponseDto {
    // The base is constructed before this initializer runs, so `AccessToken` is ready to be
    // copied.
    std::string Token = AccessToken;

    // Needed after `AccessToken` is set on an existing object. A default-constructed reply has an
    // empty `Token`, and it stays empty until this runs.
    void Derive() { Token = AccessToken; }

    VQ_MEMBERS_AFTER(LoginResponseDto, Token);
    VQ_DERIVED(Token);
};

// Names no user, since it is the reply that brings the user and profile UUIDs.
struct RegisterAnonymousRequestDto {
    std::string OriginLanguageCode;
    /// Whole hours from UTC.
    int TimeZoneOffset = 0;
    std::optional<std::string> DeviceId;
    /// From the invite link that opened the app.
    std::optional<std::string> InviteId;

    VQ_MEMBERS(OriginLanguageCode, TimeZoneOffset, DeviceId, InviteId);
};

// Unlike the anonymous request it needs a `UserUuid`, so the user must already have one, for
// example from `RegisterAnonymousResponseDto`.
struct RegisterGoogleRequestDto {
    std::string UserUuid;
    std::string DeviceId;
    std::string GoogleIdToken;
    // Starts as false, so a sender that never sets it does not opt the user in.
    bool MarketingEmailOptIn = false;

    VQ_MEMBERS(UserUuid, DeviceId, GoogleIdToken, MarketingEmailOptIn);
};

struct RegisterAppleRequestDto {
    std::string UserUuid;
    std::string DeviceId;
    std::string AppleIdToken;
    bool MarketingEmailOptIn = false;

    VQ_MEMBERS(UserUuid, DeviceId, AppleIdToken, MarketingEmailOptIn);
};

struct RegisterResponseDto {
    std::string AccessToken;
    std::string RefreshToken;
    std::string UserUuid;
    std::string ProfileUuid;
    bool UserIsAnonymous = false;
    std::string OriginLanguageCode;

    VQ_MEMBERS(AccessToken, RefreshToken, UserUuid, ProfileUuid, UserIsAnonymous, OriginLanguageCode);
};

struct RegisterGoogleResponseDto : RegisterResponseDto {};

struct RegisterAppleResponseDto : RegisterResponseDto {};

struct RegisterAnonymousResponseDto : RegisterResponseDto {
    // A copy with the same rule as in `LoginAnonymousResponseDto`: `Derive()` has to follow a
    // later change of `AccessToken`.
    std::string Token = AccessToken;

    void Derive() { Token = AccessToken; }

    VQ_MEMBERS_AFTER(RegisterResponseDto, Token);
    VQ_DERIVED(Token);
};

struct RefreshAccessTokenRequestDto {
    std::string RefreshToken;
    std::string UserUuid;
    std::optional<std::string> DeviceId;

    VQ_MEMBERS(RefreshToken, UserUuid, DeviceId);
};

// Brings no new refresh token, so the caller has to keep the one it sent.
struct RefreshAccessTokenResponseDto {
    std::string AccessToken;
    std::string UserUuid;
    bool UserIsAnonymous = false;

    VQ_MEMBERS(AccessToken, UserUuid, UserIsAnonymous);
};

struct AuthenticationResponseDto {
    std::string Token;

    VQ_MEMBERS(Token);
};

}  // namespace VelquorShared
