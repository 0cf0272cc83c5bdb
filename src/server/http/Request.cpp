#include "server/http/Request.h"

#include <cctype>

#include "records/ErrorDetailsDto.h"

namespace Velquor::Server {

Headers::Headers(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    for (const auto& [name, value] : fields) Add(name, value);
}

void Headers::Add(std::string_view name, std::string_view value) {
    const size_t start = _text.size();
    _text.append(name);
    _text += '\0';
    _text.append(value);
    _text += '\0';
    for (size_t index = start; index < start + name.size(); ++index) {
        // A name is a token, all ASCII.
        _text[index] = static_cast<char>(std::tolower(static_cast<unsigned char>(_text[index])));
    }
}

namespace {

/// Calls `use` with each value of the field named `lowerCaseName`, in the order they came.
template <typename Use>
void EachValue(std::string_view text, std::string_view lowerCaseName, Use&& use) {
    for (size_t at = 0; at < text.size();) {
        const size_t nameEnd = text.find('\0', at);
        const size_t valueEnd = text.find('\0', nameEnd + 1);
        if (text.substr(at, nameEnd - at) == lowerCaseName) use(text.substr(nameEnd + 1, valueEnd - nameEnd - 1));
        at = valueEnd + 1;
    }
}

}  // namespace

std::optional<std::string_view> Headers::Find(std::string_view lowerCaseName) const {
    std::optional<std::string_view> found;
    EachValue(_text, lowerCaseName, [&](std::string_view value) { found = value; });
    return found;
}

std::vector<std::string_view> Headers::FindAll(std::string_view lowerCaseName) const {
    std::vector<std::string_view> found;
    EachValue(_text, lowerCaseName, [&](std::string_view value) { found.push_back(value); });
    return found;
}

std::string Request::Header(const std::string& lowerCaseName) const {
    return std::string(headers.Find(lowerCaseName).value_or(""));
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
