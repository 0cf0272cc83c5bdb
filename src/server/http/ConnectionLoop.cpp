/*
 * One thread runs an epoll loop over the listening socket, every accepted connection and an
 * eventfd on which workers announce replies. A connection moves through its phases as bytes
 * arrive: Receive gathers input, Advance frames a head and then a body, and Dispatch hands the
 * finished request to the worker pool. The worker queues its reply under a mutex and wakes the
 * loop, where TakeReplies finds the connection by id and starts writing. Connections are touched
 * on the loop's thread alone, so the reply queue is the one place that needs a lock. Methods mark
 * a connection as ended instead of destroying it, and Settle removes it once they have returned.
 * Deadlines are checked by a periodic sweep.
 */
#include "server/http/ConnectionLoop.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "records/ErrorDetailsDto.h"
#include "server/http/HttpError.h"
#include "server/http/Request.h"
#include "server/http/RequestFraming.h"

namespace Velquor::Server {
namespace {

using Clock = std::chrono::steady_clock;

// Also the mark above which Receive gives back the spare capacity of a connection's input.
constexpr size_t READ_BLOCK = 64 * 1024;
/// What one connection reads at one turn, so that a fast sender does not hold up the others.
constexpr size_t READ_TURN = 1024 * 1024;
// Deadlines are looked at this often, so a late connection may outlive its deadline by about this
// much.
constexpr auto SWEEP_INTERVAL = std::chrono::milliseconds(100);
/// After the system runs out of descriptors, accepting pauses for this long.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds(100);
/// Descriptors kept for the database, pictures, voices and models.
constexpr rlim_t SPARE_DESCRIPTORS = 256;
constexpr int EVENTS_AT_ONCE = 256;
// Shares the 64 bits of epoll's user data with connection ids. Those count up from 1, so the two
// values at the very top do not collide with them.
constexpr uint64_t LISTENER = UINT64_MAX;
constexpr uint64_t WAKER = UINT64_MAX - 1;
constexpr uint64_t MEGABYTE = 1024 * 1024;
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";

// The division drops the fraction: a body of 3.5 megabytes gets 5 + 3 = 8 seconds, and anything
// under one megabyte gets 5.
Clock::duration TransferTime(uint64_t bytes) {
    return std::chrono::seconds(ConnectionLoop::TRANSFER_SECONDS + static_cast<int64_t>(bytes / MEGABYTE));
}

/// One that holds a place in a waiting line has no more than the least, so that slow senders cannot keep the line full.
Clock::duration BodyTime(const Exchange& exchange, uint64_t bytes) {
    return TransferTime(exchange.place ? 0 : bytes);
}

// Builds a whole reply for requests the loop turns away itself, without a worker. A status other
// than 431 or 408 gets the reason of a 400, so a new kind of refusal needs its own reason here.
std::string Refusal(const HttpError& error) {
    const char* reason = error.status == 431   ? "Request Header Fields Too Large"
                         : error.status == 408 ? "Request Timeout"
                                               : "Bad Request";
    const Response response = Response::From(error);
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       error.status, reason, response.contentType, response.body.size(), response.body);
}

// The usual way is Head, Body if there is one, Working, Writing, and then Head again or Lingering.
// With TLS, Handshake comes first. A refusal goes from Head or Body straight to Writing.
enum class Phase {
    Handshake,
    Head,
    Body,
    /// A worker answers the request; nothing is read or written meanwhile.
    Working,
    Writing,
    /// The reply has left and the connection is about to end: what still comes is dropped.
    Lingering,
};

// Belongs to the loop's thread. A worker gets the id and the moved exchange, never a reference to
// this.
struct Connection {
    uint64_t id = 0;
    int socket = -1;
    SSL* ssl = nullptr;
    int peerPort = 0;
    Phase phase = Phase::Head;
    // Has no effect while a worker answers; each other phase is bound by it.
    Clock::time_point deadline;
    /// As watched by the loop, if at all.
    std::optional<uint32_t> events;
    // Set in place of destroying the connection, because callers further up still hold a reference
    // to it.
    bool ended = false;

    /// What has come and is not yet part of a request.
    std::string input;
    // Bytes to send, of which the first `written` have left. It may hold the rest of a go-ahead
    // when a reply is added, so replies are appended to it.
    std::string output;
    size_t written = 0;

    /// The request that is coming in.
    Exchange exchange;
    // The length of the head at the front of the exchange's bytes; cutting them back to it drops a
    // body that was kept so far.
    size_t headSize = 0;
    size_t bodyLimit = 0;
    bool isChunked = false;
    // What is still to come of a body with an announced length. A chunked body is followed by
    // `chunks` instead.
    uint64_t bodyLeft = 0;
    ChunkedBody chunks;
    // A chunked body's deadline is counted from here again each time more of it comes.
    Clock::time_point bodyStart;
    bool closesAfterReply = false;
    uint64_t lingered = 0;
};

}  // namespace

struct ConnectionLoop::State {
    State(int listener, SSL_CTX* tls, Admit admit, Answer answer)
        : listener(listener), tls(tls), admit(std::move(admit)), answer(std::move(answer)) {}

    // The workers go first: shutdown joins them, and until then they may still add to the replies
    // and write to the waker. The checks on the descriptors matter when the constructor throws
    // before both are open.
    ~State() {
        workers.shutdown();
        for (auto& [id, connection] : connections) Close(*connection);
        if (epoll >= 0) close(epoll);
        if (waker >= 0) close(waker);
    }

    void Run();

    // False when accepting has failed for good, which ends Run.
    bool Accept();
    void PauseAccepting(Clock::duration pause);
    void Sweep();
    void TakeReplies();
    void Handle(Connection& connection, uint32_t events);
    /// Forgets a connection that has ended.
    void Settle(Connection& connection);
    void Close(Connection& connection);

    void Watch(Connection& connection, uint32_t events);
    void Unwatch(Connection& connection);

    void Handshake(Connection& connection);
    void Receive(Connection& connection);
    /// Frames what has come: heads, then bodies, as far as they go.
    void Advance(Connection& connection);
    void BeginRequest(Connection& connection);
    void TakeBody(Connection& connection);
    void LeaveBodyUnread(Connection& connection, uint64_t size);
    void Dispatch(Connection& connection);
    void Refuse(Connection& connection, const HttpError& error);
    void StartWriting(Connection& connection);
    void Write(Connection& connection);
    void ReplyLeft(Connection& connection);
    void StartLingering(Connection& connection);
    void Linger(Connection& connection);

    /// The count read or written, 0 when it would wait, and -1 when the connection has ended or failed.
    static ssize_t ReadSome(Connection& connection, char* bytes, size_t size);
    static ssize_t WriteSome(Connection& connection, const char* bytes, size_t size);

    const int listener;
    SSL_CTX* const tls;
    const Admit admit;
    const Answer answer;
    int epoll = -1;
    int waker = -1;
    std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections;
    // Ids are not used again, unlike descriptor numbers, so a reply cannot reach a newer
    // connection that was given the same descriptor.
    uint64_t lastId = 0;
    size_t largestCount = 0;
    bool isAccepting = true;
    Clock::time_point acceptAgainAt;
    Clock::time_point nextSweep;

    // Guards `replies`, which the workers fill and the loop empties.
    std::mutex repliesMutex;
    std::vector<std::pair<uint64_t, Reply>> replies;
    httplib::ThreadPool workers{WORKERS};
};

ConnectionLoop::ConnectionLoop(int listeningSocket, SSL_CTX* tls, Admit admit, Answer answer)
    : _state(std::make_unique<State>(listeningSocket, tls, std::move(admit), std::move(answer))) {
    // A peer that goes away while TLS writes to it would end the process otherwise.
    std::signal(SIGPIPE, SIG_IGN);
    // With a limit of 1024 descriptors, 1024 - 256 = 768 connections may be open. With a limit of
    // 300, the larger value 512 is used and 256 may be open, so the subtraction neither wraps
    // around nor leaves none.
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    _state->largestCount =
        static_cast<size_t>(std::max<rlim_t>(descriptors.rlim_cur, 2 * SPARE_DESCRIPTORS) - SPARE_DESCRIPTORS);
    _state->epoll = epoll_create1(EPOLL_CLOEXEC);
    // Non-blocking, so that reading it cannot hold up the loop when its count is zero.
    _state->waker = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (_state->epoll < 0 || _state->waker < 0) throw std::system_error(errno, std::generic_category(), "epoll");
    // Without EPOLLET, epoll keeps reporting a descriptor as long as it is ready. The limits on a
    // turn's reading and the pauses in accepting rely on this: what is left is announced again.
    epoll_event listening{.events = EPOLLIN, .data = {.u64 = LISTENER}};
    epoll_event waking{.events = EPOLLIN, .data = {.u64 = WAKER}};
    if (epoll_ctl(_state->epoll, EPOLL_CTL_ADD, listeningSocket, &listening) != 0 ||
        epoll_ctl(_state->epoll, EPOLL_CTL_ADD, _state->waker, &waking) != 0) {
        throw std::system_error(errno, std::generic_category(), "epoll_ctl");
    }
}

ConnectionLoop::~ConnectionLoop() = default;

void ConnectionLoop::Run() {
    _state->Run();
}

void ConnectionLoop::State::Run() {
    epoll_event events[EVENTS_AT_ONCE];
    nextSweep = Clock::now() + SWEEP_INTERVAL;
    for (;;) {
        // Rounded down to whole milliseconds, so the last fraction before a sweep is spent in
        // waits of zero. An overdue sweep gives a negative value, which is raised to 0, since
        // epoll_wait takes -1 as waiting without end.
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextSweep - Clock::now());
        const int count =
            epoll_wait(epoll, events, EVENTS_AT_ONCE, static_cast<int>(std::max<int64_t>(wait.count(), 0)));
        // A signal leaves the count at -1; the loop over the events is then skipped and the sweep
        // still gets its chance.
        if (count < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "epoll_wait");
        for (int index = 0; index < count; ++index) {
            const uint64_t id = events[index].data.u64;
            if (id == LISTENER) {
                if (!Accept()) return;
            } else if (id == WAKER) {
                TakeReplies();
            } else if (const auto found = connections.find(id); found != connections.end()) {
                Connection& connection = *found->second;
                Handle(connection, events[index].events);
                // May destroy the connection, so the reference must not be used after this.
                Settle(connection);
            }
        }
        if (Clock::now() >= nextSweep) Sweep();
    }
}

// Takes all connections that are waiting, until EAGAIN says there are no more. This relies on the
// listening socket being non-blocking: on a blocking one, accept4 would hold up the whole loop
// once the line is empty.
bool ConnectionLoop::State::Accept() {
    for (;;) {
        // The listener has to leave epoll here. If it stayed, the connections still waiting would
        // wake the loop again and again without being taken.
        if (connections.size() >= largestCount) {
            PauseAccepting(ACCEPT_PAUSE);
            return true;
        }
        sockaddr_in peer{};
        socklen_t peerSize = sizeof peer;
        const int socket =
            accept4(listener, reinterpret_cast<sockaddr*>(&peer), &peerSize, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            switch (errno) {
                case EAGAIN: return true;
                // These concern one connection or one call, not the listener, so the next one is
                // tried at once.
                case EINTR:
                case ECONNABORTED:
                case EPROTO:
                case EPERM: continue;
                case EMFILE:
                case ENFILE:
                case ENOBUFS:
                case ENOMEM: PauseAccepting(ACCEPT_PAUSE); return true;
                default: Log::Error("Cannot accept connections: {}", std::strerror(errno)); return false;
            }
        }
        const int on = 1;
        // Sends the last small piece of a reply at once instead of holding it until earlier data
        // is acknowledged.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

        auto connection = std::make_unique<Connection>();
        connection->id = ++lastId;
        connection->socket = socket;
        connection->peerPort = ntohs(peer.sin_port);
        // Covers the TLS handshake and the first head together; Handshake does not renew it.
        connection->deadline = Clock::now() + std::chrono::seconds(HEAD_SECONDS);
        if (tls) {
            connection->ssl = SSL_new(tls);
            if (!connection->ssl || SSL_set_fd(connection->ssl, socket) != 1) {
                ERR_clear_error();
                // It is not in the map yet, so it is closed directly and not through Settle.
                Close(*connection);
                continue;
            }
            SSL_set_accept_state(connection->ssl);
            connection->phase = Phase::Handshake;
        }
        Connection& added = *connections.emplace(connection->id, std::move(connection)).first->second;
        // If this fails, the connection is marked as ended but stays in the map until Sweep finds
        // its deadline passed.
        Watch(added, EPOLLIN);
    }
}

// A call during a pause just moves its end. Sweep takes the listener back.
void ConnectionLoop::State::PauseAccepting(Clock::duration pause) {
    if (isAccepting) epoll_ctl(epoll, EPOLL_CTL_DEL, listener, nullptr);
    isAccepting = false;
    acceptAgainAt = Clock::now() + pause;
}

void ConnectionLoop::State::Sweep() {
    const auto now = Clock::now();
    nextSweep = now + SWEEP_INTERVAL;
    // Gathered first, because Settle erases from the map, which would invalidate the iterator of a
    // running loop.
    std::vector<uint64_t> late;
    for (const auto& [id, connection] : connections) {
        if (connection->phase != Phase::Working && now >= connection->deadline) late.push_back(id);
    }
    for (const uint64_t id : late) {
        // The lookup cannot fail: settling one late connection removes no other.
        Connection& connection = *connections.at(id);
        // A request whose body is late is told so; anything else that is late just ends.
        if (connection.phase == Phase::Body) {
            Refuse(connection, {408, "REQUEST_TIMEOUT", "The body came too slowly."});
        } else {
            connection.ended = true;
        }
        Settle(connection);
    }
    // The pause may last longer than asked, until there is room for another connection. If epoll
    // does not take the listener back, the next try comes after a further pause.
    if (!isAccepting && now >= acceptAgainAt && connections.size() < largestCount) {
        epoll_event listening{.events = EPOLLIN, .data = {.u64 = LISTENER}};
        isAccepting = epoll_ctl(epoll, EPOLL_CTL_ADD, listener, &listening) == 0;
        if (!isAccepting) acceptAgainAt = now + ACCEPT_PAUSE;
    }
}

void ConnectionLoop::State::TakeReplies() {
    uint64_t count = 0;
    // Sets the waker's count back to zero, and has to come before the swap. A reply added after
    // the swap then raises the count again; read afterwards, that wake-up would be lost and the
    // reply would lie in the queue until another one came.
    [[maybe_unused]] const ssize_t size = read(waker, &count, sizeof count);
    std::vector<std::pair<uint64_t, Reply>> taken;
    {
        const std::lock_guard lock(repliesMutex);
        // The lock is held for the swap alone, so workers do not wait while replies are written to
        // sockets.
        taken.swap(replies);
    }
    for (auto& [id, reply] : taken) {
        const auto found = connections.find(id);
        if (found == connections.end()) continue;
        Connection& connection = *found->second;
        connection.output += reply.bytes;
        // An empty reply comes from an answer that failed. There is nothing to write then, and the
        // connection goes straight on to lingering and its end.
        connection.closesAfterReply |= reply.closes || reply.bytes.empty();
        StartWriting(connection);
        Settle(connection);
    }
}

void ConnectionLoop::State::Handle(Connection& connection, uint32_t events) {
    switch (connection.phase) {
        case Phase::Handshake: return Handshake(connection);
        case Phase::Head:
        case Phase::Body:
            // Only a go-ahead for the body is written while a request comes in.
            if ((events & EPOLLOUT) != 0) Write(connection);
            // Epoll reports hang-ups and errors even when they are not asked for. They are left to
            // the read, which takes in what still came before it meets the end.
            if (!connection.ended && (events & (EPOLLIN | EPOLLHUP | EPOLLERR)) != 0) Receive(connection);
            return;
        case Phase::Writing: return Write(connection);
        case Phase::Lingering: return Linger(connection);
        case Phase::Working: return;
    }
}

// Call it last: when the connection has ended, the reference is dangling afterwards.
void ConnectionLoop::State::Settle(Connection& connection) {
    if (!connection.ended) return;
    const uint64_t id = connection.id;
    Close(connection);
    connections.erase(id);
}

// May be called twice, as both handles are reset. SSL_free does not close a descriptor given by
// SSL_set_fd, so the socket is closed separately, which also takes it out of epoll.
void ConnectionLoop::State::Close(Connection& connection) {
    if (connection.ssl) SSL_free(connection.ssl);
    connection.ssl = nullptr;
    if (connection.socket >= 0) close(connection.socket);
    connection.socket = -1;
}

// Skips the system call when nothing changes. The remembered events also tell whether the socket
// must be added or modified.
void ConnectionLoop::State::Watch(Connection& connection, uint32_t events) {
    if (connection.events == events) return;
    epoll_event event{.events = events, .data = {.u64 = connection.id}};
    const int operation = connection.events ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
    if (epoll_ctl(epoll, operation, connection.socket, &event) != 0) {
        connection.ended = true;
        return;
    }
    connection.events = events;
}

void ConnectionLoop::State::Unwatch(Connection& connection) {
    if (connection.events) epoll_ctl(epoll, EPOLL_CTL_DEL, connection.socket, nullptr);
    connection.events.reset();
}

void ConnectionLoop::State::Handshake(Connection& connection) {
    // SSL_get_error also looks at the thread's error queue, which all connections share here. An
    // error left behind by one would otherwise be taken for a failure of the next.
    ERR_clear_error();
    const int result = SSL_accept(connection.ssl);
    if (result == 1) {
        connection.phase = Phase::Head;
        Watch(connection, EPOLLIN);
        // The first request may have come with the handshake's last flight.
        return Receive(connection);
    }
    switch (SSL_get_error(connection.ssl, result)) {
        case SSL_ERROR_WANT_READ: return Watch(connection, EPOLLIN);
        case SSL_ERROR_WANT_WRITE: return Watch(connection, EPOLLOUT);
        default: ERR_clear_error(); connection.ended = true;
    }
}

// The peer's orderly end, where recv returns 0, counts as -1 here, because 0 already means that
// nothing is there yet.
ssize_t ConnectionLoop::State::ReadSome(Connection& connection, char* bytes, size_t size) {
    if (connection.ssl) {
        ERR_clear_error();
        const int count = SSL_read(connection.ssl, bytes, static_cast<int>(size));
        if (count > 0) return count;
        const bool waits = SSL_get_error(connection.ssl, count) == SSL_ERROR_WANT_READ;
        ERR_clear_error();
        return waits ? 0 : -1;
    }
    const ssize_t count = recv(connection.socket, bytes, size, 0);
    if (count > 0) return count;
    return count < 0 && (errno == EAGAIN || errno == EINTR) ? 0 : -1;
}

ssize_t ConnectionLoop::State::WriteSome(Connection& connection, const char* bytes, size_t size) {
    if (connection.ssl) {
        ERR_clear_error();
        // SSL_write takes an int, so a larger reply goes in several calls; Write loops until all
        // of it is out.
        const int count = SSL_write(connection.ssl, bytes, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
        if (count > 0) return count;
        const bool waits = SSL_get_error(connection.ssl, count) == SSL_ERROR_WANT_WRITE;
        ERR_clear_error();
        return waits ? 0 : -1;
    }
    const ssize_t count = send(connection.socket, bytes, size, MSG_NOSIGNAL);
    if (count >= 0) return count;
    return errno == EAGAIN || errno == EINTR ? 0 : -1;
}

// Reads up to a turn's worth, then frames it. On a plain socket the turn ends after 16 full blocks
// of 64 KiB, and epoll announces the rest again.
void ConnectionLoop::State::Receive(Connection& connection) {
    char block[READ_BLOCK];
    bool hasEnded = false;
    // TLS may hold bytes that it has read from the socket already, which the socket would not announce again.
    for (size_t turn = 0; turn < READ_TURN || (connection.ssl && SSL_pending(connection.ssl) > 0);) {
        const ssize_t count = ReadSome(connection, block, sizeof block);
        if (count <= 0) {
            hasEnded = count < 0;
            break;
        }
        connection.input.append(block, count);
        turn += count;
    }
    // Comes before the end of the stream is acted upon, so that a request whose last bytes came
    // just before it is still answered.
    Advance(connection);
    // A turn may have read far more than is left over. The rest of the buffer goes, so that many connections that send
    // at once, such as a burst that is turned away, hold only what each still needs.
    if (connection.input.size() < READ_BLOCK && connection.input.capacity() > READ_BLOCK)
        connection.input.shrink_to_fit();
    // A sender may stop sending once its request is in, and still wait for the reply.
    if (hasEnded && (connection.phase == Phase::Head || connection.phase == Phase::Body)) connection.ended = true;
}

// Goes on until more bytes are needed or the request is with a worker. Bytes of a following
// request stay in the input until ReplyLeft calls this again, so a connection has one request
// answered at a time and replies keep their order.
void ConnectionLoop::State::Advance(Connection& connection) {
    while (!connection.ended) {
        if (connection.phase == Phase::Body) {
            TakeBody(connection);
            if (connection.phase == Phase::Body) return;
        } else if (connection.phase == Phase::Head) {
            const size_t end = connection.input.find(RequestHead::END);
            const size_t size = end == std::string::npos ? connection.input.size() : end + RequestHead::END.size();
            // Checked before the head is known to be complete, so a head without an end cannot
            // grow the buffer further. A head of 65,536 bytes, its end included, still passes;
            // 65,537 bytes without an end are refused at once.
            if (size > LARGEST_HEAD)
                return Refuse(connection, {431, "REQUEST_TOO_LARGE", "The request's head is too large."});
            if (end == std::string::npos) return;
            connection.headSize = size;
            BeginRequest(connection);
        } else {
            return;
        }
    }
}

void ConnectionLoop::State::BeginRequest(Connection& connection) {
    std::string error;
    const auto head = RequestHead::Parse(std::string_view(connection.input).substr(0, connection.headSize), &error);
    if (!head) return Refuse(connection, HttpError::BadRequest(error));

    connection.exchange = {admit(*head)};
    connection.exchange.bytes = connection.input.substr(0, connection.headSize);
    connection.exchange.peerPort = connection.peerPort;
    connection.input.erase(0, connection.headSize);
    connection.closesAfterReply = head->asksToClose;
    connection.isChunked = head->isChunked;
    connection.chunks = {};
    connection.bodyLeft = head->contentLength.value_or(0);
    // With a limit of 0, any body of a request that is turned away is too large and is therefore
    // not kept.
    connection.bodyLimit = connection.exchange.refusal ? 0 : connection.exchange.largestBody;
    if (!head->isChunked && connection.bodyLeft == 0) return Dispatch(connection);

    // A sender that waits for the go-ahead is told at once that the body is not wanted, and sends none.
    if (connection.bodyLeft > LARGEST_READ_BODY ||
        (head->expectsContinue && connection.bodyLeft > connection.bodyLimit)) {
        return LeaveBodyUnread(connection, connection.bodyLeft);
    }
    // Where the route takes 1 MiB, a body of 2 MiB is read and dropped, but left unread if its
    // sender waits for a go-ahead. One of 17 MiB is left unread either way. A chunked body has no
    // announced size, so it starts as kept and TakeBody may change that.
    connection.exchange.body = connection.bodyLeft > connection.bodyLimit ? BodyFate::Dropped : BodyFate::Kept;
    connection.phase = Phase::Body;
    connection.bodyStart = Clock::now();
    connection.deadline = connection.bodyStart + BodyTime(connection.exchange, connection.bodyLeft);
    if (head->expectsContinue) {
        connection.output += CONTINUE;
        // May send just a part, or fail and end the connection; Advance checks for that before it
        // goes on to the body.
        Write(connection);
    }
}

void ConnectionLoop::State::TakeBody(Connection& connection) {
    Exchange& exchange = connection.exchange;
    // Moves the first `count` bytes out of the input, into the exchange if the body is kept and to
    // nowhere otherwise.
    const auto keep = [&](size_t count) {
        if (exchange.body == BodyFate::Kept) exchange.bytes.append(connection.input, 0, count);
        connection.input.erase(0, count);
    };
    if (!connection.isChunked) {
        // Takes no more than belongs to this body: with 10 bytes left and 25 in the input, 15 stay
        // for the next request.
        const size_t count = static_cast<size_t>(std::min<uint64_t>(connection.bodyLeft, connection.input.size()));
        keep(count);
        exchange.bodySize += count;
        connection.bodyLeft -= count;
        if (connection.bodyLeft == 0) Dispatch(connection);
        return;
    }

    // The chunks are kept with their framing, as they were sent, while bodySize counts their data
    // alone.
    keep(connection.chunks.Take(connection.input));
    if (connection.chunks.IsBroken()) return Refuse(connection, HttpError::BadRequest("The body's chunks are broken."));
    exchange.bodySize = connection.chunks.DataSize();
    if (exchange.bodySize > LARGEST_READ_BODY) return LeaveBodyUnread(connection, exchange.bodySize);
    if (exchange.body == BodyFate::Kept && exchange.bodySize > connection.bodyLimit) {
        exchange.body = BodyFate::Dropped;
        // What was kept so far is given back at once; from here on the body is read just to reach
        // its end.
        exchange.bytes.resize(connection.headSize);
        exchange.bytes.shrink_to_fit();
    }
    // Counted from the body's start, not from now, so a trickle of bytes does not push it back:
    // with 3 MiB of data in, it is 8 seconds after the start, or 5 when the request holds a place
    // in a waiting line.
    connection.deadline = connection.bodyStart + BodyTime(exchange, exchange.bodySize);
    if (connection.chunks.IsComplete()) Dispatch(connection);
}

void ConnectionLoop::State::LeaveBodyUnread(Connection& connection, uint64_t size) {
    connection.exchange.body = BodyFate::Unread;
    connection.exchange.bodySize = size;
    connection.exchange.bytes.resize(connection.headSize);
    connection.input.clear();
    // The unread rest of the body could not be told from a next request, so the connection cannot
    // be used again. Set before Dispatch, which copies it into the exchange for the worker.
    connection.closesAfterReply = true;
    Dispatch(connection);
}

void ConnectionLoop::State::Dispatch(Connection& connection) {
    connection.exchange.closes = connection.closesAfterReply;
    connection.phase = Phase::Working;
    // Removed from epoll altogether, since a hang-up is reported even for an empty set of events
    // and would wake the loop over and over while the worker is busy.
    Unwatch(connection);
    // The exchange moves into the task along with its place in the waiting line, so the place is
    // held while the request waits for a worker and is answered.
    workers.enqueue([this, id = connection.id, exchange = std::move(connection.exchange)] {
        Reply reply;
        if (!Guarded([&] { reply = answer(exchange); })) reply = {.closes = true};
        {
            const std::lock_guard lock(repliesMutex);
            // Queued before the waker is written, so that the loop finds the reply when it wakes.
            // Several writes may add up to a single wake-up, which is why TakeReplies takes all
            // that are there.
            replies.emplace_back(id, std::move(reply));
        }
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t size = write(waker, &one, sizeof one);
    });
    connection.exchange = {};
}

// Replies from the loop's thread. Resetting the exchange drops a partly gathered body and the
// place in the waiting line. The input goes too, as nothing after a broken or late request can be
// framed.
void ConnectionLoop::State::Refuse(Connection& connection, const HttpError& error) {
    connection.exchange = {};
    connection.output += Refusal(error);
    connection.closesAfterReply = true;
    connection.input.clear();
    StartWriting(connection);
}

void ConnectionLoop::State::StartWriting(Connection& connection) {
    connection.phase = Phase::Writing;
    // One deadline for all that is still to be sent; progress in writing does not extend it.
    connection.deadline = Clock::now() + TransferTime(connection.output.size() - connection.written);
    Write(connection);
}

void ConnectionLoop::State::Write(Connection& connection) {
    while (connection.written < connection.output.size()) {
        const ssize_t count = WriteSome(connection, connection.output.data() + connection.written,
                                        connection.output.size() - connection.written);
        if (count < 0) {
            connection.ended = true;
            return;
        }
        // While a reply is written, input is left in the socket, so a sender that does not take
        // its replies cannot fill the buffer with further requests. During a body both directions
        // are watched, as the sender may send before the go-ahead has left.
        if (count == 0) return Watch(connection, connection.phase == Phase::Writing ? EPOLLOUT : EPOLLIN | EPOLLOUT);
        connection.written += count;
    }
    connection.output.clear();
    connection.written = 0;
    if (connection.phase == Phase::Writing) return ReplyLeft(connection);
    Watch(connection, EPOLLIN);
}

void ConnectionLoop::State::ReplyLeft(Connection& connection) {
    if (connection.closesAfterReply) return StartLingering(connection);
    connection.phase = Phase::Head;
    connection.deadline = Clock::now() + std::chrono::seconds(HEAD_SECONDS);
    Watch(connection, EPOLLIN);
    // The next request may be in already.
    Advance(connection);
    // Reading at once, without waiting for epoll, also finds bytes that TLS has already taken from
    // the socket, which epoll would not announce.
    if (!connection.ended && connection.phase == Phase::Head) Receive(connection);
}

void ConnectionLoop::State::StartLingering(Connection& connection) {
    if (connection.ssl) {
        ERR_clear_error();
        // Sends TLS's own closing message, which has to leave before the socket's sending side is
        // shut down. The peer's answer to it is not waited for.
        SSL_shutdown(connection.ssl);
        ERR_clear_error();
    }
    shutdown(connection.socket, SHUT_WR);
    connection.phase = Phase::Lingering;
    connection.deadline = Clock::now() + std::chrono::seconds(LINGER_SECONDS);
    connection.lingered = 0;
    connection.input.clear();
    Watch(connection, EPOLLIN);
    Linger(connection);
}

void ConnectionLoop::State::Linger(Connection& connection) {
    // What comes now is dropped unread, TLS or not. A full turn leaves the rest for the next one.
    char block[READ_BLOCK];
    // Ends when the peer closes, on an error, or past LARGEST_LINGER; a peer that stays silent is
    // ended by Sweep at the deadline. Closing with unread bytes in the socket could make TCP send
    // a reset, which may cost the peer a reply it has not read yet.
    for (size_t turn = 0; turn < READ_TURN;) {
        const ssize_t count = recv(connection.socket, block, sizeof block, 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        // A failed read returns -1, which must not be added to the unsigned total.
        connection.lingered += std::max<ssize_t>(count, 0);
        if (count <= 0 || connection.lingered > LARGEST_LINGER) {
            connection.ended = true;
            return;
        }
        turn += count;
    }
}

}  // namespace Velquor::Server
