/*
 * Serves HTTP from a background thread and answers from a table of handlers that tests may change
 * while it runs. Each request passes through `HideContentType`, is turned into a plain `Request`,
 * recorded and matched by `State::Answer`, and written back by `Send`. The handlers and the
 * recorded requests are shared between the server's threads and the test, so both are touched only
 * under the mutex.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace Velquor {
namespace {

constexpr const char* HOST = "127.0.0.1";
/// The library takes multipart bodies apart by their content type. Under this name it leaves them whole.
constexpr const char* HIDDEN_CONTENT_TYPE = "Hidden-Content-Type";

// Runs before the body is read, which is what makes the renaming work. `Unhandled` lets the
// request go on to its normal route. The cast is needed because the hook gets the request as
// const.
httplib::Server::HandlerResponse HideContentType(const httplib::Request& request, httplib::Response&) {
    auto& headers = const_cast<httplib::Headers&>(request.headers);
    if (auto header = headers.extract("Content-Type")) {
        header.key() = HIDDEN_CONTENT_TYPE;
        headers.insert(std::move(header));
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

LoopbackServer::Request Describe(const httplib::Request& received) {
    LoopbackServer::Request request{.method = received.method, .path = received.path, .body = received.body};
    for (const auto& [name, value] : received.headers) {
        // Undoes the renaming, so that a test sees the usual name, in this spelling whatever the
        // client's was.
        request.headers.emplace_back(name == HIDDEN_CONTENT_TYPE ? "Content-Type" : name, value);
    }
    return request;
}

void Send(const LoopbackServer::Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    // The body counts only when there are no chunks.
    if (reply.chunks.empty()) return response.set_content(reply.body, reply.contentType);
    // The library calls this provider after `Send` has returned, so it holds its own copy of the
    // reply. One call writes all the chunks, and a false result breaks the connection off.
    response.set_chunked_content_provider(reply.contentType, [reply](size_t, httplib::DataSink& sink) {
        for (size_t index = 0; index < reply.chunks.size(); ++index) {
            if (reply.beforeChunk && !reply.beforeChunk(index)) return false;
            if (!sink.write(reply.chunks[index].data(), reply.chunks[index].size())) return false;
        }
        sink.done();
        return true;
    });
}

}  // namespace

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;

    Reply Answer(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the lookup, so a request that ends in a 404 is listed too.
        requests.push_back(request);
        // An exact path wins over `ANY_PATH`, which is an ordinary key of the map and not a
        // pattern.
        const auto found = handlers.find(handlers.contains(request.path) ? request.path : ANY_PATH);
        if (found == handlers.end()) return {.status = 404};
        // The handler is copied and then called without the lock. It may therefore block, or call
        // `Handle` or `Requests` itself, and a test may replace it while it runs.
        const auto handler = found->second;
        lock.unlock();
        return handler(request);
    }
};

std::optional<std::string> LoopbackServer::Request::Header(std::string_view name) const {
    // The first header of that name counts, and upper and lower case must match.
    const auto found = std::ranges::find(headers, name, &Headers::value_type::first);
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    auto& server = _state->server;
    const httplib::Server::Handler answer = [this](const httplib::Request& request, httplib::Response& response) {
        Send(_state->Answer(Describe(request)), response);
    };
    server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer);
    server.set_pre_routing_handler(HideContentType);
    server.set_tcp_nodelay(true);
    // An idle connection would hold up the destructor.
    server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known here and a failure can be
    // thrown to the caller.
    _state->port = server.bind_to_any_port(HOST);
    if (_state->port < 0) throw std::runtime_error("No free loopback port");
    // The thread refers to the server inside `_state`, so the destructor has to join it before the
    // state goes.
    _state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    _state->server.stop();
    _state->listener.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", HOST, _state->port, path);
}

void LoopbackServer::On(std::string path, Reply reply) {
    OnEach(std::move(path), {std::move(reply)});
}

void LoopbackServer::Handle(std::string path, std::function<Reply(const Request&)> handler) {
    const std::scoped_lock lock(_state->mutex);
    _state->handlers[std::move(path)] = std::move(handler);
}

void LoopbackServer::OnEach(std::string path, std::vector<Reply> replies) {
    // `Answer` copies the handler for each request. The counter is shared so that all copies move
    // through the same row of replies.
    const auto turn = std::make_shared<std::atomic<size_t>>(0);
    Handle(std::move(path), [turn, replies = std::move(replies)](const Request&) {
        // With two replies the indices run 0, 1, 1 and so on. The list must hold at least one
        // reply.
        return replies[std::min(turn->fetch_add(1), replies.size() - 1)];
    });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::string_view path) const {
    const std::scoped_lock lock(_state->mutex);
    // A copy, which later requests do not change.
    auto requests = _state->requests;
    if (!path.empty()) std::erase_if(requests, [&](const Request& request) { return request.path != path; });
    return requests;
}

std::string LoopbackServer::DeadUrl() {
    return fmt::format("http://{}:1", HOST);
}

}  // namespace Velquor
