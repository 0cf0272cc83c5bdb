#include "server/http/Request.h"

#include "records/ErrorDetailsDto.h"

namespace Velquor::Server {

std::string Request::Header(const std::string& lowerCaseName) const {
    const auto header = headers.find(lowerCaseName);
    return header == headers.end() ? "" : header->second;
}

std::string Request::BearerToken() const {
    constexpr std::string_view SCHEME = "Bearer ";
    const std::string authorization = Header("authorization");
    return authorization.starts_with(SCHEME) ? authorization.substr(SCHEME.size()) : "";
}

Response Response::From(const HttpError& error) {
    Response response{.status = error.status, .body = ToJson(ErrorDetailsDto{error.code, error.what()})};
    if (error.retryAfterSeconds > 0)
        response.headers.emplace_back("Retry-After", std::to_string(error.retryAfterSeconds));
    return response;
}

}  // namespace Velquor::Server
