#pragma once

#include <optional>
#include <string>

#include "engine/core/Enum.h"

namespace Velquor::Server {

class Database;

/// The numbers are stored.
VQ_ENUM(TokenKind, Access, Refresh);

/// Tokens are random and expire, and only their hashes are stored.
namespace Tokens {

std::string Issue(Database& database, int64_t accountId, TokenKind kind);
/// None for a token that is unknown, expired or of the other kind.
std::optional<int64_t> FindAccount(Database& database, std::string_view token, TokenKind kind);

/// SHA-256 in hexadecimal digits: for secrets that are random, not for passwords.
std::string Hash(std::string_view secret);

}  // namespace Tokens

}  // namespace Velquor::Server
