#pragma once

// A real HTTP server on a free loopback port, which records what it receives.
//
//   LoopbackServer server;
//   server.On("/profile", {.body = R"({"Name":"Ada"})"});
//   ... call server.Url("/profile") ...
//   EXPECT_EQ(server.Requests().back().Header("Authorization"), "Bearer abc");
//
// Handlers run on the server's threads. A path without one answers 404.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velquor {

class LoopbackServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string method;
        std::string path;
        Headers headers;
        /// The bytes as they arrived, also for a multipart form.
        std::string body;

        std::optional<std::string> Header(std::string_view name) const;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        Headers headers;
        /// Sent one by one in place of the body.
        std::vector<std::string> chunks;
        /// Runs before the chunk of that index is sent, and may block. False drops the connection.
        std::function<bool(size_t)> beforeChunk;
    };

    /// Stands for every path that has no handler of its own.
    static constexpr const char* ANY_PATH = "*";

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(std::string_view path = "") const;

    /// Each of these replaces what the path answered before.
    void On(std::string path, Reply reply);
    void Handle(std::string path, std::function<Reply(const Request&)> handler);
    /// Gives the replies in turn, and the last one from then on.
    void OnEach(std::string path, std::vector<Reply> replies);

    /// What has arrived so far, in order: everything, or only for one path.
    std::vector<Request> Requests(std::string_view path = "") const;

    /// An address that refuses connections.
    static std::string DeadUrl();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Velquor
