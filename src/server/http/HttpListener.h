#pragma once

// Takes HTTP/1.1 requests on the loopback interface, plain or over TLS, and passes them to a router. A few I/O threads
// hold every connection from its accept to its close: they make the TLS handshakes, parse each request by its limits
// and deadlines and write the replies, while a pool of workers runs the endpoints. So a connection that is slow to
// send, or to take its reply, costs only its buffers, never a thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/Request.h"

namespace Velquor::Server {

class Router;

/// A certificate and its private key, PEM files both, for a listener that speaks TLS.
struct TlsFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

class HttpListener {
public:
    /// A request's head must be in within this of the connection opening, TLS handshake and all, or of the last reply
    /// leaving; that is also how long a connection may wait for its next request.
    static constexpr int HEAD_SECONDS = 3;
    /// A body, and then a reply, must pass within this plus a second for each of their megabytes. A late body is
    /// answered with a 408.
    static constexpr int TRANSFER_SECONDS = 5;
    /// A body larger than this, chunks and their framing counted, is never read: it is refused once that much has come,
    /// or at once from its announced length, and the connection ends.
    static constexpr uint64_t LARGEST_READ_BODY = 16 * 1024 * 1024;
    /// Before a connection ends after its reply, what still comes is read and dropped for up to this long and this
    /// much, so that a sender that reads only once it has sent everything is not reset before it sees the reply.
    static constexpr int LINGER_SECONDS = 5;
    static constexpr uint64_t LARGEST_LINGER = 128 * 1024 * 1024;
    static constexpr size_t LARGEST_HEAD = 64 * 1024;
    /// A head with more fields is refused with a 431 before it is parsed: the app's have about ten, and each field
    /// costs the parser many times its bytes, so a burst of heads of thousands of small fields would hold up the rest.
    static constexpr size_t MOST_FIELDS = 100;
    /// What the bodies being kept and the replies being written may hold between them. A request whose body would not
    /// fit is answered with a 503 from its head, and a reply that would not fit is replaced by one.
    static constexpr uint64_t BUFFER_BUDGET = 256 * 1024 * 1024;
    /// A body or a reply of up to this size, as most of the app's are, may go beyond the budget by up to the reserve,
    /// which larger ones never touch: so large bodies and replies, however many, cannot keep the small ones out.
    static constexpr uint64_t SMALL_BUFFER = 64 * 1024;
    static constexpr uint64_t SMALL_BUFFER_RESERVE = 8 * 1024 * 1024;
    static constexpr int BUSY_RETRY_SECONDS = 5;
    /// The most connections held at once, when the descriptors that the process may open allow it; otherwise as many
    /// as they allow less `FILES_KEPT`, which are kept for the server's own files and for the connections being ended.
    static constexpr size_t LARGEST_CONNECTIONS = 4'096;
    static constexpr size_t FILES_KEPT = 128;
    /// Hold the connections. Endpoints never run on them.
    static constexpr int IO_THREADS = 4;
    /// Run the endpoints.
    static constexpr int WORKERS = 32;

    /// Port 0 picks a free one. Connections queue from now on. Throws `std::runtime_error` when the port is taken, or
    /// when the certificate cannot be used.
    HttpListener(const Router& router, int port, const std::optional<TlsFiles>& tls = std::nullopt);
    ~HttpListener();

    /// Such as "http://127.0.0.1:8080", or "https://..." with TLS.
    const std::string& Address() const { return _address; }

    /// Serves until the process ends. Returns only when accepting fails.
    void Run();

    /// How many connections a listener made now holds at once, by the process's limit of open files.
    static size_t MostConnections();
    /// Lets the process open as many files as the system lets it, which the connections take one each.
    static void RaiseFileLimit();

private:
    struct State;

    /// Before the state, whose connections name it.
    std::string _address;
    std::unique_ptr<State> _state;
};

/// The requests that these bytes make as they come on one connection, parsed by the same rules and limits as the
/// listener's, each with a body of up to `largestBody`. Parsing stops at the first request that is refused, whose
/// status is then in `refusal`.
struct ParsedRequests {
    std::vector<Request> requests;
    int refusal = 0;
};
ParsedRequests ParseRequests(std::string_view bytes, size_t largestBody);

}  // namespace Velquor::Server
