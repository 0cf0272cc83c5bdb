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
    return {.status = error.status, .body = ToJson(ErrorDetailsDto{error.code, error.what()})};
}

}  // namespace Velquor::Server
