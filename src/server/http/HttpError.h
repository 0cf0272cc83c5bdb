#pragma once

#include <stdexcept>
#include <string>

namespace Velquor::Server {

/// Thrown by an endpoint to refuse a request. The router turns it into a reply with an error body.
struct HttpError : std::runtime_error {
    HttpError(int status, std::string code, const std::string& message)
        : std::runtime_error(message), status(status), code(std::move(code)) {}

    static HttpError BadRequest(const std::string& message) { return {400, "BAD_REQUEST", message}; }
    /// Makes the app renew its token, so it is for nothing else.
    static HttpError Unauthorized() { return {401, "UNAUTHORIZED", "The token is missing, wrong or expired."}; }
    static HttpError Forbidden(const std::string& message) { return {403, "FORBIDDEN", message}; }
    /// Also for what belongs to another account.
    static HttpError NotFound(const std::string& message) { return {404, "NOT_FOUND", message}; }
    static HttpError Conflict(const std::string& message) { return {409, "CONFLICT", message}; }
    /// For work that has no room for the request now.
    static HttpError Busy(int retryAfterSeconds) {
        HttpError error(503, "SERVER_BUSY", "The server is busy. Try again in a few seconds.");
        error.retryAfterSeconds = retryAfterSeconds;
        return error;
    }
    /// The disk or the database is full, and nothing of the request was kept.
    static HttpError StorageFull() {
        return {507, "INSUFFICIENT_STORAGE", "The server has no room left to store this."};
    }

    int status;
    std::string code;
    /// Sent as `Retry-After` when above 0.
    int retryAfterSeconds = 0;
};

}  // namespace Velquor::Server
