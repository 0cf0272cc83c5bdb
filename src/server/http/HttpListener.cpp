#include "server/http/HttpListener.h"

#include <httplib.h>

#include <chrono>

#include "engine/core/Strings.h"
#include "server/http/Router.h"

namespace Velquor::Server {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr const char* FILE_PART = "File";
/// An open connection holds a thread even while it is idle: enough for all that the app opens at once, and as many
/// again for programs that connect and say nothing.
constexpr size_t THREADS = 128;
/// Then a busy connection gives its thread up, for those that wait when all are taken.
constexpr size_t REQUESTS_PER_CONNECTION = 100;
/// How long an open connection may wait for its next request, and a request for each of its next bytes.
constexpr time_t IDLE_SECONDS = 2;
constexpr time_t READ_SECONDS = 2;
/// A body that is too large but not beyond this is read to its end, though kept nowhere, for a sender that looks for
/// the reply only once it has sent everything. A larger one is refused at once.
constexpr size_t LARGEST_IGNORED_BODY = Router::LARGEST_BODY;
/// A request that holds a place in a waiting line brings its body within this, so that a few slow senders cannot keep
/// everyone else out of the line.
constexpr std::chrono::seconds LONGEST_BODY_IN_LINE(5);

enum class Body {
    Whole,
    Broken,
    /// Too large, and not read to its end.
    Unread,
    /// Too slow for its place in a line, and not read to its end.
    Late,
};

Request ReadHead(const httplib::Request& source, const std::string& origin) {
    Request request{.method = source.method, .path = source.path, .origin = origin};
    for (const auto& [name, value] : source.headers) request.headers[Strings::ToLower(name)] = value;
    return request;
}

/// Keeps as much as the route takes and counts the rest, for the router to refuse the request from its size. A body
/// announced as larger is kept nowhere.
Body ReadBody(Request& request, const httplib::Request& source, const httplib::ContentReader& reader, size_t largest) {
    if (!source.has_header("Content-Length") && !source.has_header("Transfer-Encoding")) return Body::Whole;
    const auto announced = source.get_header_value<uint64_t>("Content-Length");
    if (announced > LARGEST_IGNORED_BODY) {
        request.size = announced;
        return Body::Unread;
    }
    const size_t kept = announced > largest ? 0 : largest;
    const auto deadline = request.place ? std::chrono::steady_clock::now() + LONGEST_BODY_IN_LINE
                                        : std::chrono::steady_clock::time_point::max();
    bool isLate = false;
    const auto isInTime = [&] {
        isLate = std::chrono::steady_clock::now() > deadline;
        return !isLate;
    };

    std::string* target = &request.body;
    const auto receive = [&](const char* bytes, size_t count) {
        if (!isInTime()) return false;
        request.size += count;
        if (request.size <= kept) target->append(bytes, count);
        return request.size <= LARGEST_IGNORED_BODY;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        if (!isInTime()) return false;
        request.size += part.name.size() + 1;
        if (request.size > kept) return request.size <= LARGEST_IGNORED_BODY;
        target = part.name == FILE_PART ? &request.file.emplace() : &request.fields.emplace_back(part.name, "").second;
        return true;
    };

    if (source.is_multipart_form_data() ? reader(beginPart, receive) : reader(receive)) return Body::Whole;
    if (isLate) return Body::Late;
    return request.size > LARGEST_IGNORED_BODY ? Body::Unread : Body::Broken;
}

void Send(const Response& response, httplib::Response& target) {
    target.status = response.status;
    for (const auto& [name, value] : response.headers) target.set_header(name, value);
    target.set_content(response.body, response.contentType);
}

/// For a request whose body is left unread, which would otherwise be taken for the next request. The library ends the
/// connection when a reply's content fails, which this one does once it is written.
void SendAndClose(const Response& response, httplib::Response& target) {
    target.status = response.status;
    for (const auto& [name, value] : response.headers) target.set_header(name, value);
    target.set_header("Connection", "close");
    target.set_content_provider(response.body.size(), response.contentType,
                                [body = response.body](size_t offset, size_t length, httplib::DataSink& sink) {
                                    sink.write(body.data() + offset, length);
                                    return false;
                                });
}

std::unique_ptr<httplib::Server> MakeServer(const std::optional<TlsFiles>& tls) {
    if (!tls) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->key.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error(
            fmt::format("Cannot use the certificate {} with the key {}", tls->certificate.string(), tls->key.string()));
    }
    return server;
}

}  // namespace

HttpListener::HttpListener(const Router& router, int port, const std::optional<TlsFiles>& tls)
    : _server(MakeServer(tls)) {
    _server->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
    _server->set_keep_alive_timeout(IDLE_SECONDS);
    _server->set_read_timeout(READ_SECONDS);
    // The library's default would let a second server share the port.
    _server->set_socket_options([this](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        _socket = socket;
    });

    const auto withBody = [this, &router](const httplib::Request& source, httplib::Response& target,
                                          const httplib::ContentReader& reader) {
        Request request = ReadHead(source, _address);
        // A request that is turned away has its body read and dropped, so that the reply reaches its sender.
        Router::Admission admission = router.Admit(request);
        const Body body = ReadBody(request, source, reader, admission.largestBody);
        if (admission.refusal) {
            return body == Body::Unread ? SendAndClose(*admission.refusal, target) : Send(*admission.refusal, target);
        }
        switch (body) {
            case Body::Whole: return Send(router.Handle(std::move(request)), target);
            case Body::Broken: return Send(Response::From(HttpError::BadRequest("The body is broken.")), target);
            case Body::Unread: return SendAndClose(router.Handle(std::move(request)), target);
            case Body::Late:
                return SendAndClose(Response::From({408, "REQUEST_TIMEOUT", "The body came too slowly."}), target);
        }
    };
    _server->Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);
    _server->Get(".*", [this, &router](const httplib::Request& source, httplib::Response& target) {
        Send(router.Handle(ReadHead(source, _address)), target);
    });
    // Only the library's own refusals come without content.
    _server->set_error_handler([](const httplib::Request&, httplib::Response& target) {
        if (!target.has_header("Content-Type")) {
            Send(Response::From({target.status, "BAD_REQUEST", "The request is broken."}), target);
        }
    });

    const int boundPort = port == 0 ? _server->bind_to_any_port(HOST) : _server->bind_to_port(HOST, port) ? port : -1;
    if (boundPort < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", HOST, port));
    // The library's queue of connections that are not yet taken holds five, and a burst of them beyond that waits a
    // second for each one that the system drops.
    listen(_socket, SOMAXCONN);
    _address = fmt::format("{}://{}:{}", tls ? "https" : "http", HOST, boundPort);
}

HttpListener::~HttpListener() = default;

void HttpListener::Run() {
    _server->listen_after_bind();
}

}  // namespace Velquor::Server
