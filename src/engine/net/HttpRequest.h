#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Velquor {

/// Names and values in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// A multipart body: the text fields, then one file.
struct HttpForm {
    HttpFields fields;
    std::string fileField;
    std::string fileName;
    std::string fileContentType;
    std::string fileBytes;
};

struct HttpRequest {
    static constexpr size_t DEFAULT_MAX_REPLY_BYTES = 64 * 1024 * 1024;

    /// A minute; none in a debug build, where the server may sit at a breakpoint.
    static std::chrono::milliseconds DefaultTimeout();

    std::string method = "GET";
    std::string url;
    /// A header ends at its first line break.
    HttpFields headers;
    std::string body;
    /// Replaces the body.
    std::optional<HttpForm> form;
    /// In real time, for the whole transfer. Zero means none.
    std::chrono::milliseconds timeout = DefaultTimeout();
    size_t maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;
    /// "Authorization" never follows a redirect to another host. Other headers do, so turn this off for other secrets.
    bool followRedirects = true;
};

struct HttpResult {
    /// The error text when the server was never reached.
    static constexpr std::string_view CANNOT_CONNECT = "Cannot connect to destination host";
    static constexpr std::string_view ABORTED = "Request aborted";

    /// 0 when no complete reply arrived.
    int status = 0;
    /// Why no complete reply arrived. Empty otherwise, also for an error status.
    std::string error;
    /// Empty for a streamed reply.
    std::string body;

    bool IsSuccess() const { return error.empty() && status < 400; }
};

}  // namespace Velquor
