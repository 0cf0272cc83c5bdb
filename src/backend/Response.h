#pragma once

#include <memory>

#include "records/ErrorDetailsDto.h"

namespace Velquor {

namespace HttpStatus {
constexpr int UNAUTHORIZED = 401;
constexpr int NOT_FOUND = 404;
/// The backend's content filter refused the request.
constexpr int POLICY_VIOLATION = 451;
constexpr int INTERNAL_SERVER_ERROR = 500;
constexpr int SERVICE_UNAVAILABLE = 503;
}  // namespace HttpStatus

/// How a backend call ended, apart from its reply.
struct ResponseStatus {
    /// The HTTP status. 503 also when the backend could not be reached, and 0 for any other transport error.
    int64_t ResponseCode = 0;
    /// None exactly when the call succeeded.
    std::optional<std::string> ErrorMessage;
    /// The backend's own account of a failure, when it sent one.
    std::optional<ErrorDetailsDto> ErrorDetails;

    bool IsSuccess() const { return !ErrorMessage; }
    bool HasError() const { return !IsSuccess(); }
    bool HasUnauthorizedError() const { return ResponseCode == HttpStatus::UNAUTHORIZED; }
    bool HasErrorCode(std::string_view code) const { return ErrorDetails && ErrorDetails->ErrorCode == code; }
    /// The backend answered with an error status, or was never reached, so it carried nothing out. After any other
    /// failure, a reply lost, cut or unreadable, it may have done the work.
    bool WasRefused() const { return HasError() && ResponseCode >= 400; }
};

template <class T>
struct Response : ResponseStatus {
    /// Empty in a failure.
    T Body{};

    static Response Success(int64_t responseCode, T body) { return {{.ResponseCode = responseCode}, std::move(body)}; }
    static Response Failure(int64_t responseCode, std::string error, std::optional<ErrorDetailsDto> errorDetails = {}) {
        return {{responseCode, std::move(error), std::move(errorDetails)}};
    }
};

/// The client's machinery is compiled once, so it carries replies without their type. `NetworkCall<T>` restores it.
using AnyBody = std::shared_ptr<void>;
using AnyResponse = Response<AnyBody>;

}  // namespace Velquor
