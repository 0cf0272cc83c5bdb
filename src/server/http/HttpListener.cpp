#include "server/http/HttpListener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Strings.h"
#include "server/http/ConnectionLoop.h"
#include "server/http/Router.h"

namespace Velquor::Server {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr const char* FILE_PART = "File";
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";

/// The request that the worker on this thread answers.
thread_local const Exchange* answering = nullptr;

/// One request, whole, as the library reads it, and the reply that it writes.
class ExchangeStream final : public httplib::Stream {
public:
    explicit ExchangeStream(const Exchange& exchange) : _exchange(exchange) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, size_t size) override {
        const size_t count = std::min(size, _exchange.bytes.size() - _read);
        std::copy_n(_exchange.bytes.data() + _read, count, bytes);
        _read += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        written.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = HOST;
        port = _exchange.peerPort;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = HOST;
        port = 0;
    }

    socket_t socket() const override { return INVALID_SOCKET; }

    std::string written;

private:
    const Exchange& _exchange;
    size_t _read = 0;
};

Request ReadHead(const httplib::Request& source, const std::string& origin) {
    Request request{.method = source.method, .path = source.path, .origin = origin};
    for (const auto& [name, value] : source.headers) request.headers[Strings::ToLower(name)] = value;
    return request;
}

/// Keeps the body and counts it, for the router to refuse the request from its size. Only a body that the route takes
/// comes this far. False when it is broken.
bool ReadBody(Request& request, const httplib::Request& source, const httplib::ContentReader& reader, size_t largest) {
    if (!source.has_header("Content-Length") && !source.has_header("Transfer-Encoding")) return true;
    std::string* target = &request.body;
    const auto receive = [&](const char* bytes, size_t count) {
        request.size += count;
        if (request.size <= largest) target->append(bytes, count);
        return true;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        request.size += part.name.size() + 1;
        if (request.size > largest) return true;
        target = part.name == FILE_PART ? &request.file.emplace() : &request.fields.emplace_back(part.name, "").second;
        return true;
    };
    return source.is_multipart_form_data() ? reader(beginPart, receive) : reader(receive);
}

void Send(const Response& response, httplib::Response& target) {
    target.status = response.status;
    for (const auto& [name, value] : response.headers) target.set_header(name, value);
    target.set_content(response.body, response.contentType);
}

int ListenOn(int port) {
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Lets a restarted server take its port at once, though never a second one beside it.
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, HOST, &address.sin_addr);
    socklen_t size = sizeof address;
    if (listening < 0 || bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, SOMAXCONN) != 0 ||
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (listening >= 0) close(listening);
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", HOST, port));
    }
    return listening;
}

}  // namespace

struct HttpListener::TlsContext {
    explicit TlsContext(const TlsFiles& files) : context(SSL_CTX_new(TLS_server_method())) {
        const bool isUsable = context && SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) == 1 &&
                              SSL_CTX_use_certificate_chain_file(context, files.certificate.c_str()) == 1 &&
                              SSL_CTX_use_PrivateKey_file(context, files.key.c_str(), SSL_FILETYPE_PEM) == 1 &&
                              SSL_CTX_check_private_key(context) == 1;
        ERR_clear_error();
        if (!isUsable) {
            SSL_CTX_free(context);
            throw std::runtime_error(fmt::format("Cannot use the certificate {} with the key {}",
                                                 files.certificate.string(), files.key.string()));
        }
        SSL_CTX_set_options(context, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
        SSL_CTX_set_mode(
            context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
    }
    ~TlsContext() { SSL_CTX_free(context); }
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    SSL_CTX* context;
};

/// Parses a request that is in, routes it and writes its reply, all in memory.
class HttpListener::Dispatcher final : public httplib::Server {
public:
    Reply Answer(const Exchange& exchange) {
        ExchangeStream stream(exchange);
        bool closes = exchange.closes;
        answering = &exchange;
        const bool isWritten = process_request(stream, exchange.closes, closes, nullptr);
        answering = nullptr;
        // The go-ahead for the body was given, if at all, while it came in.
        if (std::string_view(stream.written).starts_with(CONTINUE)) stream.written.erase(0, CONTINUE.size());
        return {.bytes = std::move(stream.written), .closes = closes || !isWritten};
    }
};

HttpListener::HttpListener(const Router& router, int port, const std::optional<TlsFiles>& tls)
    : _tls(tls ? std::make_unique<TlsContext>(*tls) : nullptr), _dispatcher(std::make_unique<Dispatcher>()) {
    const auto withBody = [this, &router](const httplib::Request& source, httplib::Response& target,
                                          const httplib::ContentReader& reader) {
        Request request = ReadHead(source, _address);
        request.place = answering->place;
        if (answering->refusal) return Send(*answering->refusal, target);
        if (answering->body != BodyFate::Kept) {
            request.size = answering->bodySize;
        } else if (!ReadBody(request, source, reader, answering->largestBody)) {
            return Send(Response::From(HttpError::BadRequest("The body is broken.")), target);
        }
        Send(router.Handle(std::move(request)), target);
    };
    _dispatcher->Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);
    // A body is no part of these requests: it has been read by its length, and only its size counts.
    _dispatcher->Get(".*", [this, &router](const httplib::Request& source, httplib::Response& target) {
        Request request = ReadHead(source, _address);
        request.place = answering->place;
        if (answering->refusal) return Send(*answering->refusal, target);
        request.size = answering->bodySize;
        Send(router.Handle(std::move(request)), target);
    });
    // Only the library's own refusals come without content.
    _dispatcher->set_error_handler([](const httplib::Request&, httplib::Response& target) {
        if (!target.has_header("Content-Type")) {
            Send(Response::From({target.status, "BAD_REQUEST", "The request is broken."}), target);
        }
    });

    _socket = ListenOn(port);
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    _address = fmt::format("{}://{}:{}", tls ? "https" : "http", HOST, ntohs(address.sin_port));

    // The path as the library reads it from the target.
    const auto admit = [&router](const RequestHead& head) {
        Request request{.method = head.method,
                        .path = httplib::detail::decode_url(head.target.substr(0, head.target.find('?')), false)};
        if (head.contentLength) request.headers["content-length"] = std::to_string(*head.contentLength);
        Router::Admission admission = router.Admit(request);
        return HeadDecision{.largestBody = admission.largestBody,
                            .place = std::move(request.place),
                            .refusal = std::move(admission.refusal)};
    };
    _loop =
        std::make_unique<ConnectionLoop>(_socket, _tls ? _tls->context : nullptr, admit,
                                         [this](const Exchange& exchange) { return _dispatcher->Answer(exchange); });
}

HttpListener::~HttpListener() {
    _loop.reset();
    if (_socket >= 0) close(_socket);
}

void HttpListener::Run() {
    _loop->Run();
}

}  // namespace Velquor::Server
