#include "server/http/Connection.h"

#include <sys/ioctl.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/core/read_size.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <memory>
#include <optional>

#include "server/http/Linger.h"
#include "server/http/Replies.h"
#include "server/http/RequestParser.h"
#include "server/http/Router.h"
#include "server/http/TlsDetection.h"
#include "server/http/Workers.h"

namespace Velquor::Server::Listening {

namespace {

constexpr const char* ALLOWED_WITHOUT_ROUTE = "OPTIONS";
/// A reply that has made no progress for this long is not work in progress: its reader takes nothing.
constexpr auto STALLED = std::chrono::seconds(1);
/// Nor is one that makes none for this long after it began while an earlier reply still waited in the socket: its
/// reader asked for it before taking the last one, and has taken nothing since.
constexpr auto STALLED_BEHIND_UNTAKEN = std::chrono::milliseconds(50);
/// A new connection whose TLS state finds no room ends one that has waited, and waits for its share this many times
/// this long, and then ends another, up to this many.
constexpr int TLS_ROOM_WAITS = 50;
constexpr auto TLS_ROOM_PAUSE = std::chrono::milliseconds(1);
constexpr int MOST_ENDED_FOR_TLS = 4;

using TlsStream = beast::ssl_stream<beast::tcp_stream>;

/// One connection, plain or TLS, from its accept to its close. On a listener that speaks TLS it starts plain, and
/// builds its TLS state only once a handshake's first record has come whole.
template <class Stream>
class Connection : public Held {
public:
    Connection(Stream stream, const Shared& shared, Seats::Seat seat, beast::flat_buffer buffer = {},
               Clock::time_point headBy = Clock::now() + std::chrono::seconds(HttpListener::HEAD_SECONDS),
               Share tlsShare = Share())
        : Held(std::is_same_v<Stream, TlsStream>),
          _stream(std::move(stream)),
          _shared(shared),
          _seat(std::move(seat)),
          _tlsShare(std::move(tlsShare)),
          _bufferShare(&shared.budget),
          _executor(Socket().get_executor()),
          _buffer(std::move(buffer)),
          _headBy(headBy),
          _deadline(_executor),
          _stallTimer(_executor) {
        _buffer.max_size(LARGEST_READ_BUFFER);
    }
    ~Connection() override { _shared.seats.Leave(*this); }

    asio::awaitable<void> Serve() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            if (_shared.tls) {
                co_await StartTls();
                co_return;
            }
        } else {
            if (!co_await Handshake()) co_return;
        }
        for (bool goesOn = true; goesOn;) {
            goesOn = co_await Exchange();
            // What its body held goes back to the budget before the connection waits for the next one.
            _parser.reset();
        }
    }

    void End() override {
        asio::post(_executor, [connection = weak_from_this(), this] {
            if (!connection.lock()) return;
            // The seats counted on it ending; one that has meanwhile built its TLS state ends in that.
            if (const auto secure = _secure.lock()) {
                secure->EndHere();
            } else {
                EndHere();
            }
        });
    }

private:
    template <class>
    friend class Connection;

    beast::tcp_stream& Socket() { return beast::get_lowest_layer(_stream); }

    /// On its own thread: ends it if it may still be ended, and takes it out of the seats' lists.
    void EndHere() {
        if (!_mayBeEnded) return;
        _shared.seats.Leave(*this);
        _isEnded = true;
        // A cancel reaches only what is pending: an operation that has just completed and is about to start the next,
        // as a handshake does between its writes and reads, would wait out its deadline. After a shutdown every read
        // and write ends at once.
        ErrorCode error;
        Socket().socket().shutdown(tcp::socket::shutdown_both, error);
        Socket().cancel();
    }

    /// Until its head, or its handshake, has come, or while it reads a body, it may be ended to make room.
    void StartWaiting(Seats::Stage stage = Seats::Stage::Waiting) {
        _mayBeEnded = true;
        _shared.seats.Enter(*this, stage);
    }

    void StopWaiting() {
        _mayBeEnded = false;
        _shared.seats.Leave(*this);
    }

    /// A client that speaks plain HTTP to this port is told so. One that starts a handshake gets its TLS state once
    /// the handshake's first record is in.
    asio::awaitable<void> StartTls() {
        StartWaiting(Seats::Stage::Greeting);
        Socket().expires_at(_headBy);
        const Greeting greeting = co_await ReadGreeting(Socket(), _buffer, _isEnded);
        if (greeting == Greeting::Gone) co_return;
        if (greeting == Greeting::Plain) {
            StopWaiting();
            co_await Write(RefusalFor(400), 11, false, true);
            co_return;
        }
        Share tlsShare(&_shared.budget);
        if (!co_await TakeTlsShare(tlsShare)) co_return;
        StopWaiting();
        auto secure =
            std::make_shared<Connection<TlsStream>>(TlsStream(std::move(_stream), *_shared.tls), _shared,
                                                    std::move(_seat), std::move(_buffer), _headBy, std::move(tlsShare));
        _secure = secure;
        co_await secure->Serve();
    }

    /// When the budget has no room for a new connection's TLS state, the one with TLS state that has waited longest is
    /// ended to make it, a few at most, and their shares are waited for. Only when none may be ended does the state
    /// draw on the small items' reserve, so that TLS connections beyond a full budget cannot use up what the app's
    /// small calls rely on.
    asio::awaitable<bool> TakeTlsShare(Share& share) {
        asio::steady_timer pause(_executor);
        for (int waits = 0; !share.Resize(TLS_STATE); ++waits) {
            if (_isEnded) co_return false;
            if (waits == TLS_ROOM_WAITS * MOST_ENDED_FOR_TLS) co_return TakeTlsShareFromReserve(share);
            if (waits % TLS_ROOM_WAITS == 0 && !_shared.seats.EndForTls()) co_return TakeTlsShareFromReserve(share);
            ErrorCode error;
            pause.expires_after(TLS_ROOM_PAUSE);
            co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
        }
        co_return true;
    }

    bool TakeTlsShareFromReserve(Share& share) {
        Share small(&_shared.budget, true);
        if (!small.Resize(TLS_STATE)) return false;
        share = std::move(small);
        return true;
    }

    asio::awaitable<bool> Handshake() {
        StartWaiting(Seats::Stage::Handshaking);
        ErrorCode error;
        Socket().expires_at(_headBy);
        const size_t used = co_await _stream.async_handshake(asio::ssl::stream_base::server, _buffer.data(),
                                                             asio::redirect_error(asio::use_awaitable, error));
        _buffer.consume(used);
        co_return !error && !_isEnded;
    }

    /// Reads the head a piece at a time, so that what the read buffer grows to while it comes counts against the
    /// budget. `no_buffer_space` when that has no room for it. The parser looks only at what each read added, and
    /// counts the fields as it takes them. The head's deadline is one timer for the whole head, armed once, rather
    /// than the stream's, which is armed and cancelled again with every read however little it brings; so a plain
    /// head is read from the socket itself, past the stream that has nothing more to add.
    asio::awaitable<ErrorCode> ReadHead(Parser& parser) {
        ErrorCode error;
        Socket().expires_never();
        _isLate = false;
        const Deadline ends{*this};
        WakeAt(_headBy);
        for (;;) {
            if (_buffer.size() > 0) {
                _buffer.consume(parser.put(_buffer.data(), error));
                if (error != http::error::need_more) co_return error;
                if (_buffer.size() >= _buffer.max_size()) co_return http::error::buffer_overflow;
                error = {};
            }
            const auto space = _buffer.prepare(beast::read_size(_buffer, LARGEST_READ_BUFFER));
            size_t count = 0;
            if constexpr (std::is_same_v<Stream, TlsStream>) {
                count = co_await _stream.async_read_some(space, asio::redirect_error(asio::use_awaitable, error));
            } else {
                count =
                    co_await Socket().socket().async_read_some(space, asio::redirect_error(asio::use_awaitable, error));
            }
            _buffer.commit(count);
            if (_isLate) co_return beast::error::timeout;
            if (!_bufferShare.Resize(_buffer.capacity())) co_return asio::error::no_buffer_space;
            if (error == asio::error::eof) {
                co_return parser.got_some() || _buffer.size() > 0 ? http::error::partial_message
                                                                  : http::error::end_of_stream;
            }
            if (error) co_return error;
        }
    }

    /// One request and its reply. False when the connection ends.
    asio::awaitable<bool> Exchange() {
        ErrorCode error;
        _parser = MakeParser(&_shared.budget);
        Parser* const parser = _parser.get();
        StartWaiting();
        error = co_await ReadHead(*parser);
        StopWaiting();
        _isHead = parser->Method() == http::verb::head;
        if (error == http::error::end_of_stream || error == beast::error::timeout || error == asio::error::eof ||
            error == asio::error::connection_reset || _isEnded ||
            (error && _buffer.size() == 0 && !parser->got_some())) {
            co_return false;
        }
        if (error) co_return co_await Refuse(StatusOf(error));
        if (!IsFramingKnown(parser->Head().headers)) co_return co_await Refuse(400);
        if (const int refusal =
                RefusalOfStranger(parser->Target(), parser->Version(), parser->Head().headers, _shared.authority))
            co_return co_await Refuse(refusal);
        parser->eager(true);

        const bool isOptions = parser->Method() == http::verb::options;
        const bool keepAlive = parser->keep_alive();
        const unsigned version = parser->Version();
        const bool asksFirst =
            version == 11 && beast::iequals(parser->Head().headers.Find("expect").value_or(""), "100-continue");
        // The request keeps the one copy of the fields, which the body's share counts. The read buffer that took a
        // large head shrinks back.
        Request request = parser->TakeHead(_shared.origin);
        if (_buffer.capacity() > SMALL_READ_BUFFER && _buffer.size() < SMALL_READ_BUFFER) _buffer.shrink_to_fit();
        _bufferShare.Resize(_buffer.capacity());
        CountedBody& body = parser->Body();

        // Every body is read by the same rules, whatever its method, so that none of it is taken for a request.
        parser->body_limit(HttpListener::LARGEST_READ_BODY);
        // OPTIONS is answered from its head; its body is dropped.
        body.largest = isOptions ? 0 : _shared.router.LargestBody(request);
        const auto announced = parser->content_length();
        const bool expectsContinue = asksFirst && !parser->is_done();
        // Refused from its announced length, unread: too large to read, or not wanted by a sender that asks first.
        const bool isTooLarge = announced && *announced > HttpListener::LARGEST_READ_BODY;
        const bool isUnwanted = expectsContinue && announced && *announced > body.largest;
        if (isOptions && isTooLarge) co_return co_await Refuse(413);
        if (isTooLarge || isUnwanted) {
            if (isOptions) co_return co_await Write(Options(request.path), version, false);
            request.size = *announced;
            co_return co_await AnswerAndMaybeEnd(std::move(request), version, false);
        }
        if (expectsContinue) {
            // A sender is asked for its body only once its route would take it: its credential, key and length.
            request.size = announced.value_or(0);
            std::optional<Response> refusal;
            if (isOptions) {
                refusal = Options(request.path);
            } else {
                refusal =
                    co_await Check(_shared.workers, _shared.activity, _shared.router, request, asio::use_awaitable);
            }
            if (refusal) co_return co_await Write(std::move(*refusal), version, false);
            Socket().expires_after(TransferTime(0));
            http::response<http::empty_body> goAhead{http::status::continue_, 11};
            co_await http::async_write(_stream, goAhead, asio::redirect_error(asio::use_awaitable, error));
            if (error) co_return false;
        }
        StartWaiting(Seats::Stage::Reading);
        const auto wireSize = co_await Read(announced.value_or(0));
        StopWaiting();
        if (_isEnded) co_return false;
        if (!wireSize) co_return false;
        if (*wireSize < 0) co_return co_await Refuse(static_cast<int>(-*wireSize));
        if (isOptions) co_return co_await Write(Options(request.path), version, keepAlive);
        if (!TakeBody(request, body, static_cast<uint64_t>(*wireSize))) co_return co_await Refuse(503);
        co_return co_await AnswerAndMaybeEnd(std::move(request), version, keepAlive);
    }

    /// The reply to OPTIONS: the methods that the path takes.
    Response Options(const std::string& path) const {
        const std::string allowed = _shared.router.Allowed(path);
        if (allowed.empty()) return Response::From(HttpError::NotFound("There is no such endpoint."));
        Response response{.status = 204, .contentType = "text/plain"};
        response.headers.emplace_back("Allow", fmt::format("{}, {}", allowed, ALLOWED_WITHOUT_ROUTE));
        return response;
    }

    /// The body up to its end, within its deadline. Its size on the wire, framing and all; a status to refuse it with
    /// as a negative number; nothing when the connection has ended.
    asio::awaitable<std::optional<int64_t>> Read(uint64_t announced) {
        Parser& parser = *_parser;
        const auto start = Clock::now();
        int64_t wireSize = 0;
        _isLate = false;
        const Deadline ends{*this};
        std::optional<Clock::time_point> setDeadline;
        while (!parser.is_done()) {
            ErrorCode error;
            const auto deadline = start + TransferTime(std::max<uint64_t>(announced, wireSize));
            if (deadline != setDeadline) {
                setDeadline = deadline;
                WakeAt(deadline);
                // A backstop, should the 408 not leave either.
                Socket().expires_at(deadline + TransferTime(0));
            }
            const size_t count = co_await http::async_read_some(_stream, _buffer, parser,
                                                                asio::redirect_error(asio::use_awaitable, error));
            wireSize += static_cast<int64_t>(count);
            if (parser.Body().isOverBudget || !_bufferShare.Resize(_buffer.capacity())) co_return -503;
            if (_isLate) co_return -408;
            if (error == http::error::end_of_stream || error == asio::error::eof ||
                error == asio::error::connection_reset) {
                co_return std::nullopt;
            }
            if (error) co_return -StatusOf(error);
            if (static_cast<uint64_t>(wireSize) > HttpListener::LARGEST_READ_BODY) co_return -413;
        }
        co_return wireSize;
    }

    /// Ends a head's or a body's deadline however its reading ends, so that the deadline never cuts off what comes
    /// after it: the refusal, or the next request.
    struct Deadline {
        Connection& connection;
        ~Deadline() {
            ++connection._reads;
            connection._deadline.cancel();
        }
    };

    /// A head or a body that is late is cut off by cancelling its read. A late head ends its connection; a late body
    /// leaves it open for the 408.
    void WakeAt(Clock::time_point deadline) {
        _deadline.expires_at(deadline);
        _deadline.async_wait([connection = weak_from_this(), this, read = _reads](const ErrorCode& error) {
            // One that had already expired when its reading ended may still come.
            if (error || !connection.lock() || _reads != read) return;
            _isLate = true;
            ErrorCode ignored;
            Socket().socket().cancel(ignored);
        });
    }

    asio::awaitable<bool> AnswerAndMaybeEnd(Request request, unsigned version, bool keepAlive) {
        Response response =
            co_await Answer(_shared.workers, _shared.activity, _shared.router, std::move(request), asio::use_awaitable);
        co_return co_await Write(std::move(response), version, keepAlive);
    }

    asio::awaitable<bool> Refuse(int status) { co_return co_await Write(RefusalFor(status), 11, false); }

    /// Every reply leaves by this, and after it the end of the connection unless it is kept alive. One to a HEAD has
    /// no body, whatever it says. `isPlain` for one in plain HTTP on a connection that was to speak TLS.
    asio::awaitable<bool> Write(Response response, unsigned version, bool keepAlive, bool isPlain = false) {
        Share share(&_shared.budget);
        if (!share.Resize(response.body.size())) response = RefusalFor(503);
        Reply reply = MakeReply(std::move(response), version, keepAlive, _isHead);
        if (!keepAlive) {
            co_await WriteAndEnd(std::move(reply), isPlain, std::move(share));
            co_return false;
        }
        Socket().expires_after(TransferTime(reply.body().size()));
        const ErrorCode error = co_await Send(_stream, reply);
        // A connection that waits for its next request holds no more than a small buffer.
        if (_buffer.size() == 0 && _buffer.capacity() > SMALL_READ_BUFFER) _buffer.shrink_to_fit();
        _bufferShare.Resize(_buffer.capacity());
        _headBy = Clock::now() + std::chrono::seconds(HttpListener::HEAD_SECONDS);
        co_return !error;
    }

    /// Writes the reply, then lingers with the socket alone: the reply, its share and all else that the connection
    /// holds go as soon as it is written.
    asio::awaitable<void> WriteAndEnd(Reply reply, bool isPlain, Share share) {
        reply.keep_alive(false);
        Socket().expires_after(TransferTime(reply.body().size()));
        ErrorCode error = isPlain ? co_await Send(Socket(), reply) : co_await Send(_stream, reply);
        reply = {};
        share.Resize(0);
        if (error) co_return;
        Socket().socket().shutdown(tcp::socket::shutdown_send, error);
        if (!error) StartLinger(beast::tcp_stream(std::move(Socket())), _shared.seats, std::move(_seat));
    }

    /// Writes the reply a piece at a time. While a piece has made no progress for `STALLED`, as when its reader takes
    /// nothing, the connection may be ended to make room; so it may sooner when the reader has yet to take the reply
    /// before, as one that asks again and again and reads nothing does.
    template <class Target>
    asio::awaitable<ErrorCode> Send(Target& target, Reply& reply) {
        ErrorCode error;
        http::serializer<false, http::string_body> serializer(reply);
        const auto stalled = _hasWritten && HasUntaken() ? STALLED_BEHIND_UNTAKEN : STALLED;
        _hasWritten = true;
        while (!error && !serializer.is_done()) {
            WatchForStall(stalled);
            co_await http::async_write_some(target, serializer, asio::redirect_error(asio::use_awaitable, error));
            ++_pieces;
            if (std::exchange(_isStalled, false)) StopWaiting();
        }
        _stallTimer.cancel();
        if (std::exchange(_isStalled, false)) StopWaiting();
        if (_isEnded && !error) error = asio::error::operation_aborted;
        co_return error;
    }

    /// Whether the socket still holds what was written before for the reader to take.
    bool HasUntaken() {
        int queued = 0;
        return ::ioctl(Socket().socket().native_handle(), TIOCOUTQ, &queued) == 0 && queued > 0;
    }

    void WatchForStall(Clock::duration after) {
        _stallTimer.expires_after(after);
        _stallTimer.async_wait([connection = weak_from_this(), this, piece = _pieces](const ErrorCode& error) {
            // One that had already expired when its piece went may still come.
            if (error || !connection.lock() || _pieces != piece) return;
            _isStalled = true;
            StartWaiting(Seats::Stage::Stalled);
        });
    }

    Stream _stream;
    /// What a plain connection became once its TLS handshake's first record came, which holds its seat from then on.
    std::weak_ptr<Connection<TlsStream>> _secure;
    const Shared& _shared;
    Seats::Seat _seat;
    Share _tlsShare;
    /// What the read buffer holds while a head comes, and after it.
    Share _bufferShare;
    const asio::any_io_executor _executor;
    beast::flat_buffer _buffer;
    /// Of the request that is coming in, or was last.
    std::unique_ptr<Parser> _parser;
    /// The TLS handshake and the first head share this, as each later head does with nothing.
    Clock::time_point _headBy;
    /// Of the head or the body being read.
    asio::steady_timer _deadline;
    /// Wakes when a piece of a reply has made no progress for a while.
    asio::steady_timer _stallTimer;
    /// Counts the pieces of replies written, so that a stalled write's watch knows whether its piece is still going.
    uint64_t _pieces = 0;
    bool _isStalled = false;
    /// Whether a reply has been written on it before, whose reader may not have taken it yet.
    bool _hasWritten = false;
    /// Counts the heads and bodies whose reading has ended, so that a deadline knows whether its reading goes on.
    uint64_t _reads = 0;
    bool _isLate = false;
    /// Whether the request being answered is a HEAD.
    bool _isHead = false;
    /// While it waits for a head or its TLS handshake, reads a body or writes a reply that has stalled: it may then be
    /// ended to make room.
    bool _mayBeEnded = true;
    bool _isEnded = false;
};

template <class Stream>
asio::awaitable<void> Serve(std::shared_ptr<Connection<Stream>> connection) {
    co_await connection->Serve();
}

}  // namespace

void StartConnection(tcp::socket socket, const Shared& shared, Seats::Seat seat) {
    const auto executor = socket.get_executor();
    auto connection =
        std::make_shared<Connection<beast::tcp_stream>>(beast::tcp_stream(std::move(socket)), shared, std::move(seat));
    shared.seats.Enter(*connection, shared.tls ? Seats::Stage::Greeting : Seats::Stage::Waiting);
    asio::co_spawn(executor, Serve(std::move(connection)), asio::detached);
}

}  // namespace Velquor::Server::Listening
