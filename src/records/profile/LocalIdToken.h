#pragma once

#include "records/profile/Auth.h"

namespace VelquorShared {

/// The ID token that the local sign-in provider issues and the local server accepts. The provider draws a random
/// secret for each address and keeps it. The server remembers its hash at registration, and asks for it at each login.
struct LocalIdToken {
    static constexpr size_t SHORTEST_SECRET = 32;

    AuthProviderType Provider{};
    std::string Email;
    std::string Secret;

    /// The record's JSON in Base64.
    std::string Encode() const;
    /// None for another form, an address without "@" or a short secret.
    static std::optional<LocalIdToken> Decode(std::string_view token);

    VQ_MEMBERS(Provider, Email, Secret);
};

}  // namespace VelquorShared
