#include "server/http/HttpListener.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <csignal>
#include <deque>
#include <thread>

#include "engine/core/Log.h"
#include "server/http/Activity.h"
#include "server/http/Authority.h"
#include "server/http/Budget.h"
#include "server/http/Connection.h"
#include "server/http/ConnectionLimits.h"
#include "server/http/Seats.h"

namespace Velquor::Server {

using namespace Listening;

namespace {

/// After the system runs out of descriptors, accepting pauses for this long.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds(100);
/// While connections ended to make room are still going, a new one waits for theirs for up to this long.
constexpr auto ENDING_PAUSE = std::chrono::milliseconds(1);
constexpr int ENDING_WAITS = 100;
/// A new connection that finds no seat but one that has only just come, or none at all, waits beside the accept loop
/// for one, first come first, this many at most at a time, each looking this often for up to this long: the
/// connections in the seats that have only just come have had no time to send their heads, and those at work may soon
/// stall or end.
constexpr size_t MOST_WAITING_FOR_SEATS = 32;
constexpr auto SEAT_WAIT = std::chrono::milliseconds(250);
constexpr auto SEAT_LOOK = std::chrono::milliseconds(2);

/// No program that the server starts is to hold one of its sockets.
template <class Socket>
void CloseOnExec(Socket& socket) {
    const int fd = socket.native_handle();
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

}  // namespace

struct HttpListener::State {
    State(const Router& router, const std::string& origin)
        : shared{router, origin, authority, workers, budget, activity, seats, nullptr} {}

    asio::awaitable<void> Accept();
    /// Seats those that wait for a seat, the first to come first.
    asio::awaitable<void> SeatWaiting();
    /// Starts the one that has waited longest in this seat, or refuses it without one.
    void SeatFirstWaiting(std::optional<Seats::Seat> seat);
    asio::awaitable<void> WatchActivity();
    void Start(tcp::socket socket, Seats::Seat seat);

    /// The I/O thread that takes the next connection.
    asio::io_context& NextIo() { return *ios[next++ % ios.size()]; }

    // What the connections use comes first, so that it outlives the I/O contexts, whose end ends the connections.
    std::optional<asio::ssl::context> tls;
    Authority authority;
    asio::thread_pool workers{WORKERS};
    Budget budget{workers};
    Activity activity{workers};
    Seats seats{MostConnections()};
    Shared shared;
    /// One for each I/O thread, which alone runs it, so that a connection stays on one thread and its handlers run one
    /// at a time without a strand, and no thread wakes another to run what it could run itself.
    std::vector<std::unique_ptr<asio::io_context>> ios = [] {
        std::vector<std::unique_ptr<asio::io_context>> made;
        for (int count = 0; count < IO_THREADS; ++count) made.push_back(std::make_unique<asio::io_context>(1));
        return made;
    }();
    size_t next = 0;
    asio::io_context& io = *ios.front();
    tcp::acceptor acceptor{io};
    struct Waiting {
        tcp::socket socket;
        Clock::time_point since;
    };
    /// On the accept loop's thread alone.
    std::deque<Waiting> waiting;
};

asio::awaitable<void> HttpListener::State::Accept() {
    asio::steady_timer pause(io);
    for (;;) {
        ErrorCode error;
        tcp::socket socket = co_await acceptor.async_accept(NextIo(), asio::redirect_error(asio::use_awaitable, error));
        if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
            error == asio::error::no_memory) {
            pause.expires_after(ACCEPT_PAUSE);
            co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
            continue;
        }
        if (error == asio::error::connection_aborted || error == asio::error::interrupted) continue;
        if (error) {
            Log::Error("Cannot accept connections: {}", error.message());
            for (const auto& each : ios) each->stop();
            co_return;
        }
        CloseOnExec(socket);
        // Behind those that already wait, and ending none that has only just come while there is room to wait.
        auto seat = waiting.empty() ? seats.Take(false) : std::nullopt;
        if (seat) {
            Start(std::move(socket), std::move(*seat));
            continue;
        }
        waiting.push_back({std::move(socket), Clock::now()});
        if (waiting.size() == 1) asio::co_spawn(io, SeatWaiting(), asio::detached);
        if (waiting.size() <= MOST_WAITING_FOR_SEATS) continue;
        // More come than may wait: the one that has waited longest is seated at once, as it would have been had there
        // been no room to wait, so that a flood of new connections is not held up here.
        seat = seats.Take();
        for (int tries = 0; !seat && seats.IsEnding() && tries < ENDING_WAITS; ++tries) {
            pause.expires_after(ENDING_PAUSE);
            co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
            seat = seats.Take();
        }
        // Those that waited may have been seated meanwhile.
        if (!waiting.empty()) SeatFirstWaiting(std::move(seat));
    }
}

void HttpListener::State::SeatFirstWaiting(std::optional<Seats::Seat> seat) {
    tcp::socket socket = std::move(waiting.front().socket);
    waiting.pop_front();
    if (seat) {
        Start(std::move(socket), std::move(*seat));
        return;
    }
    // Every connection is busy with a request: this one is refused rather than kept waiting longer.
    ErrorCode error;
    socket.close(error);
}

asio::awaitable<void> HttpListener::State::SeatWaiting() {
    asio::steady_timer pause(io);
    while (!waiting.empty()) {
        auto seat = seats.Take(false);
        // One that has waited its while may end one that has only just come, as it would have had there been no room
        // to wait; or it is refused, when every connection is at work.
        const auto waited = Clock::now() - waiting.front().since;
        const bool hasWaited = waited >= SEAT_WAIT;
        if (!seat && hasWaited) seat = seats.Take();
        // Those ended to make room give their seats back in a moment: it waits for one, as the accept loop does,
        // rather than be refused while one is on its way.
        const bool seatComes =
            !seat && hasWaited && seats.IsEnding() && waited < SEAT_WAIT + ENDING_PAUSE * ENDING_WAITS;
        if (seat || (hasWaited && !seatComes)) {
            SeatFirstWaiting(std::move(seat));
            continue;
        }
        ErrorCode error;
        pause.expires_after(SEAT_LOOK);
        co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
    }
}

void HttpListener::State::Start(tcp::socket socket, Seats::Seat seat) {
    ErrorCode error;
    socket.set_option(tcp::no_delay(true), error);
    StartConnection(std::move(socket), shared, std::move(seat));
}

asio::awaitable<void> HttpListener::State::WatchActivity() {
    asio::steady_timer tick(io);
    for (ErrorCode error; !error;) {
        tick.expires_after(IDLE_CHECK);
        co_await tick.async_wait(asio::redirect_error(asio::use_awaitable, error));
        activity.Check();
    }
}

HttpListener::HttpListener(const Router& router, int port, const std::optional<TlsFiles>& tls)
    : _state(std::make_unique<State>(router, _address)) {
    // A peer that goes away while TLS writes to it would end the process otherwise.
    std::signal(SIGPIPE, SIG_IGN);
    if (tls) {
        auto& context = _state->tls.emplace(asio::ssl::context::tls_server);
        ErrorCode error;
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
        context.set_options(asio::ssl::context::no_compression | SSL_OP_NO_RENEGOTIATION);
        context.use_certificate_chain_file(tls->certificate.string(), error);
        if (!error) context.use_private_key_file(tls->key.string(), asio::ssl::context::pem, error);
        if (error || SSL_CTX_check_private_key(context.native_handle()) != 1) {
            throw std::runtime_error(fmt::format("Cannot use the certificate {} with the key {}",
                                                 tls->certificate.string(), tls->key.string()));
        }
        SSL_CTX_set_mode(context.native_handle(), SSL_MODE_RELEASE_BUFFERS);
        _state->shared.tls = &context;
    }

    ErrorCode error;
    const tcp::endpoint endpoint(asio::ip::make_address(HOST), static_cast<uint16_t>(port));
    auto& acceptor = _state->acceptor;
    acceptor.open(endpoint.protocol(), error);
    if (!error) CloseOnExec(acceptor);
    // Lets a restarted server take its port at once, though never a second one beside it.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    // The kernel holds no more waiting to be taken than the server holds at once: those beyond would each be taken
    // only to take the place of another, after every one before them.
    const int backlog =
        static_cast<int>(std::min<size_t>(asio::socket_base::max_listen_connections, MostConnections()));
    if (!error) acceptor.listen(backlog, error);
    if (error) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", HOST, port));
    const char* scheme = tls ? "https" : "http";
    const uint16_t bound = acceptor.local_endpoint().port();
    _address = fmt::format("{}://{}:{}", scheme, HOST, bound);
    for (const char* name : {HOST, "localhost"}) {
        _state->authority.hosts.push_back(fmt::format("{}:{}", name, bound));
        _state->authority.origins.push_back(fmt::format("{}://{}:{}", scheme, name, bound));
    }
}

size_t HttpListener::MostConnections() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const uint64_t limit = files.rlim_cur;
    return std::min<uint64_t>(LARGEST_CONNECTIONS, limit > 2 * FILES_KEPT ? limit - FILES_KEPT : limit / 2);
}

void HttpListener::RaiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

HttpListener::~HttpListener() {
    for (const auto& io : _state->ios) io->stop();
    _state->workers.join();
}

void HttpListener::Run() {
    asio::co_spawn(_state->io, _state->Accept(), asio::detached);
    asio::co_spawn(_state->io, _state->WatchActivity(), asio::detached);
    std::vector<std::jthread> others;
    for (size_t index = 1; index < _state->ios.size(); ++index)
        others.emplace_back([io = _state->ios[index].get()] {
            // Its first connection may come after it starts.
            const auto work = asio::make_work_guard(*io);
            io->run();
        });
    _state->io.run();
    for (auto& other : others) other.join();
}

}  // namespace Velquor::Server
