/*
 * Issues login tokens and finds the account that a presented token belongs to. Issue gives the
 * plain token to its caller and stores the digest; FindAccount digests what it receives in the
 * same way and searches for that, so both depend on Hash staying unchanged.
 */
#include "server/account/Tokens.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>

#include "server/store/Database.h"

namespace Velquor::Server {
namespace {

constexpr int TOKEN_BYTES = 32;
constexpr int ACCESS_DAYS = 1;
constexpr int REFRESH_DAYS = 180;

}  // namespace

std::string Tokens::Issue(Database& database, int64_t accountId, TokenKind kind) {
    std::array<unsigned char, TOKEN_BYTES> bytes{};
    if (RAND_bytes(bytes.data(), TOKEN_BYTES) != 1) throw std::runtime_error("The system gave no random bytes");
    // Two digits for each byte, with leading zeros kept: 32 bytes always give 64 characters.
    const std::string token = fmt::format("{:02x}", fmt::join(bytes, ""));

    const DateTime now = DateTime::UtcNow();
    // Expired rows of all accounts are cleared here, whenever a token is issued. FindAccount
    // compares the expiry itself, so it does not depend on this having run.
    database.Execute("DELETE FROM tokens WHERE expires_at <= ?", now);
    database.Execute("INSERT INTO tokens VALUES (?, ?, ?, ?)", Hash(token), accountId, kind,
                     now.AddDays(kind == TokenKind::Access ? ACCESS_DAYS : REFRESH_DAYS));
    return token;
}

std::optional<int64_t> Tokens::FindAccount(Database& database, std::string_view token, TokenKind kind) {
    const auto row = database.QueryOne("SELECT account_id FROM tokens WHERE hash = ? AND kind = ? AND expires_at > ?",
                                       Hash(token), kind, DateTime::UtcNow());
    return row ? std::optional(row->Long("account_id")) : std::nullopt;
}

std::string Tokens::Hash(std::string_view secret) {
    // Looking the digest up is dearer than hashing a token, so it is looked up once; it may be shared by threads, and
    // it lives as long as the process.
    static const EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    // The digest has 32 bytes, so the result is 64 digits long.
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!sha256 || EVP_Digest(secret.data(), secret.size(), digest.data(), nullptr, sha256, nullptr) != 1)
        throw std::runtime_error("The token could not be hashed");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Velquor::Server
