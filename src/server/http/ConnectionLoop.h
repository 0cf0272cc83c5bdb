#pragma once

// Holds every open connection on one thread, which waits for none of them: it makes the TLS handshakes, gathers each
// request whole by its deadlines and writes the replies, while a pool of workers answers the requests that are in.
// So a connection that is slow to send, or to take its reply, costs only its buffers, never a thread.

#include <openssl/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/http/Request.h"
#include "server/http/RequestFraming.h"

namespace Velquor::Server {

/// What became of a request's body before its request was answered.
enum class BodyFate {
    /// It follows the head in `bytes`, as it was sent.
    Kept,
    /// It was larger than the route takes: read to its end and dropped.
    Dropped,
    /// Too large to read, or announced to a sender that waits to hear whether to send it. The connection ends after
    /// the reply.
    Unread,
};

/// What a request's route decides from its head alone, before its body comes.
struct HeadDecision {
    /// Of the body. Beyond it nothing is kept.
    size_t largestBody = 0;
    /// In the route's waiting line, until the request is answered.
    WaitingLine::Place place;
    /// For a request that is turned away. Its body is read and dropped, so that the reply reaches its sender.
    std::optional<Response> refusal;
};

/// A request that is in, for a worker to answer.
struct Exchange : HeadDecision {
    /// The head, and the body when it is kept.
    std::string bytes;
    BodyFate body = BodyFate::Kept;
    /// Of the body as sent, or as announced when it is unread. For chunks, without their framing.
    uint64_t bodySize = 0;
    /// The connection ends after the reply.
    bool closes = false;
    int peerPort = 0;
};

struct Reply {
    /// Whole, from its status line on.
    std::string bytes;
    bool closes = false;
};

class ConnectionLoop {
public:
    /// Runs on the loop's thread, for every request.
    using Admit = std::function<HeadDecision(const RequestHead& head)>;
    /// Runs on a worker.
    using Answer = std::function<Reply(const Exchange&)>;

    /// A request's head must be in within this of the connection opening, TLS handshake and all, or of the last
    /// reply leaving; that is also how long a connection may wait for its next request.
    static constexpr int HEAD_SECONDS = 3;
    /// A body, and then a reply, must pass within this plus a second for each of their megabytes; the body of a
    /// request that holds a place in a waiting line within this alone. A late body is answered with a 408.
    static constexpr int TRANSFER_SECONDS = 5;
    /// Never read: refused from the announced length, and the connection ends.
    static constexpr uint64_t LARGEST_READ_BODY = 16 * 1024 * 1024;
    /// Before a connection ends after its reply, what still comes is read and dropped for up to this long and this
    /// much, so that a sender that reads only once it has sent everything is not reset before it sees the reply.
    static constexpr int LINGER_SECONDS = 5;
    static constexpr uint64_t LARGEST_LINGER = 128 * 1024 * 1024;
    static constexpr size_t LARGEST_HEAD = 64 * 1024;
    static constexpr size_t WORKERS = 32;

    /// Takes the listening socket, which must be bound and listening, and the TLS context when it speaks TLS.
    ConnectionLoop(int listeningSocket, SSL_CTX* tls, Admit admit, Answer answer);
    ~ConnectionLoop();

    /// Serves until accepting fails.
    void Run();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Velquor::Server
