/*
 * Turns a local sign-in record into Base64 JSON and back, refusing tokens that fail a check.
 */
#include "records/profile/LocalIdToken.h"

#include "engine/core/Base64.h"
#include "records/wire/Wire.h"

namespace VelquorShared {

std::string LocalIdToken::Encode() const {
    return Velquor::Base64::Encode(ToJson(*this));
}

std::optional<LocalIdToken> LocalIdToken::Decode(std::string_view token) {
    const auto decoded = FromJson<LocalIdToken>(Velquor::Base64::DecodeToString(token).value_or(""));
    // The order matters: `decoded` is tested first because the later tests dereference it.
    const bool isSound =
        decoded && decoded->Email.find('@') != std::string::npos && decoded->Secret.size() >= SHORTEST_SECRET;
    return isSound ? decoded : std::nullopt;
}

}  // namespace VelquorShared
