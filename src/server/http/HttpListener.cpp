#include "server/http/HttpListener.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <csignal>
#include <fstream>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "server/http/FormData.h"
#include "server/http/Router.h"

namespace Velquor::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = beast::error_code;

constexpr const char* HOST = "127.0.0.1";
constexpr uint64_t MEGABYTE = 1024 * 1024;
/// A connection's read buffer: a head, or a chunk's size line with its extensions, must fit in it whole.
constexpr size_t LARGEST_READ_BUFFER = HttpListener::LARGEST_HEAD + 1024;
constexpr size_t SMALL_READ_BUFFER = 4 * 1024;
/// What a connection that has been silent reads first, as Beast would.
constexpr size_t FIRST_READ = 512;
/// A TLS record's type, version and length; a handshake's first record is read whole before its TLS state is built,
/// unless it says it is larger than any.
constexpr size_t TLS_RECORD_HEAD = 5;
constexpr size_t LARGEST_TLS_RECORD = TLS_RECORD_HEAD + 16 * 1024 + 2048;
/// What a connection's TLS state holds, from its handshake to its end: OpenSSL's and the stream's buffers, as measured.
/// Every TLS connection has one, the app's too, so it may draw on the reserve like a small body.
constexpr uint64_t TLS_STATE = 80 * 1024;
/// After the system runs out of descriptors, accepting pauses for this long.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds(100);
/// While connections ended to make room are still going, a new one waits for theirs for up to this long.
constexpr auto ENDING_PAUSE = std::chrono::milliseconds(1);
constexpr int ENDING_WAITS = 100;
/// Once what is buffered has fallen below this after a burst that took more than `TRIM_AFTER`, the heap gives what
/// is free back to the system.
constexpr uint64_t TRIM_BELOW = 4 * MEGABYTE;
constexpr uint64_t TRIM_AFTER = 32 * MEGABYTE;
/// How often the server looks whether it has fallen idle.
constexpr auto IDLE_CHECK = std::chrono::seconds(1);
constexpr const char* ALLOWED_WITHOUT_ROUTE = "OPTIONS";

Clock::duration TransferTime(uint64_t bytes) {
    return std::chrono::seconds(HttpListener::TRANSFER_SECONDS + static_cast<int64_t>(bytes / MEGABYTE));
}

/// What the server's buffers hold between all connections.
class Budget {
public:
    explicit Budget(asio::thread_pool& workers) : _workers(workers) {}

    /// `held` is what the share that takes them holds with them: a small one may also draw on the reserve.
    bool Take(uint64_t bytes, uint64_t held) {
        const uint64_t limit =
            HttpListener::BUFFER_BUDGET + (held <= HttpListener::SMALL_BUFFER ? HttpListener::SMALL_BUFFER_RESERVE : 0);
        uint64_t used = _used.load();
        do {
            if (used + bytes > limit) return false;
        } while (!_used.compare_exchange_weak(used, used + bytes));
        uint64_t peak = _peak.load();
        while (used + bytes > peak && !_peak.compare_exchange_weak(peak, used + bytes)) {
        }
        return true;
    }

    void Give(uint64_t bytes) {
        const uint64_t left = _used.fetch_sub(bytes) - bytes;
        if (left < TRIM_BELOW && _peak.load() > TRIM_AFTER && _peak.exchange(left) > TRIM_AFTER) {
            // Freed blocks otherwise stay with the heap, so that after a burst the server would keep its size for good.
            asio::post(_workers, [] { malloc_trim(0); });
        }
    }

private:
    asio::thread_pool& _workers;
    std::atomic<uint64_t> _used = 0;
    /// Since the heap was last trimmed.
    std::atomic<uint64_t> _peak = 0;
};

/// Watches the endpoints at work so that, once the server has been idle for a while after work that made it grow by
/// more than `TRIM_AFTER`, the heaps give what is free back to the system. Work of any kind may leave what it freed
/// in the heaps, and a trim is best made when no request waits for it.
class Activity {
public:
    explicit Activity(asio::thread_pool& workers) : _workers(workers) {}

    void Begin() {
        _working.fetch_add(1);
        _begun.fetch_add(1);
    }
    void End() { _working.fetch_sub(1); }

    /// Called once each `IDLE_CHECK`, always from the same thread: the server is idle when nothing is at work and
    /// nothing has begun since the call before.
    void Check() {
        const uint64_t begun = _begun.load();
        const bool isIdle = _working.load() == 0 && begun == _begunBefore;
        _begunBefore = begun;
        if (!isIdle || begun == _begunAtLastCheck) return;
        _begunAtLastCheck = begun;
        const uint64_t resident = ResidentBytes();
        uint64_t least = _least.load();
        if (resident < least) _least = least = resident;
        if (resident <= least + TRIM_AFTER) return;
        asio::post(_workers, [this] {
            malloc_trim(0);
            _least = ResidentBytes();
        });
    }

private:
    static uint64_t ResidentBytes() {
        std::ifstream statm("/proc/self/statm");
        uint64_t size = 0;
        uint64_t resident = 0;
        statm >> size >> resident;
        return resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    }

    asio::thread_pool& _workers;
    std::atomic<int> _working = 0;
    std::atomic<uint64_t> _begun = 0;
    uint64_t _begunBefore = 0;
    /// Work that came since is what a trim would give back.
    uint64_t _begunAtLastCheck = 0;
    /// The least that the server has held since it last trimmed its heap.
    std::atomic<uint64_t> _least = ResidentBytes();
};

/// Some of the budget, held until it goes.
class Share {
public:
    /// One that `isSmall` may draw on the reserve whatever its size.
    explicit Share(Budget* budget = nullptr, bool isSmall = false) : _budget(budget), _isSmall(isSmall) {}
    Share(Share&& other) noexcept
        : _budget(other._budget), _bytes(std::exchange(other._bytes, 0)), _isSmall(other._isSmall) {}
    Share& operator=(Share&& other) noexcept {
        std::swap(_budget, other._budget);
        std::swap(_bytes, other._bytes);
        std::swap(_isSmall, other._isSmall);
        return *this;
    }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share() { Resize(0); }

    uint64_t Bytes() const { return _bytes; }

    /// False, and nothing changes, when the budget has no room for it.
    bool Resize(uint64_t bytes) {
        if (!_budget || bytes == _bytes) return true;
        if (bytes > _bytes && !_budget->Take(bytes - _bytes, _isSmall ? 0 : bytes)) return false;
        if (bytes < _bytes) _budget->Give(_bytes - bytes);
        _bytes = bytes;
        return true;
    }

private:
    Budget* _budget;
    uint64_t _bytes = 0;
    bool _isSmall;
};

/// A connection that the listener may end to make room for a new one.
class Held : public std::enable_shared_from_this<Held> {
public:
    virtual ~Held() = default;

    /// Ends it soon, from any thread, if it still waits for a head then.
    virtual void End() = 0;

private:
    friend class Seats;
    /// Where it is in the seats' lists while it waits for a head, under their lock.
    std::list<std::weak_ptr<Held>>::iterator _place;
    int _list = -1;
};

/// The connections that the server holds at once, which the descriptors it may open bound. When they are all taken, a
/// new connection takes the place of the one that has waited longest for a head, of those that have sent none of it
/// first; and when every connection is busy with a request, a new one is refused at once.
class Seats {
public:
    /// Its room, as long as it is held.
    class Seat {
    public:
        Seat() = default;
        explicit Seat(Seats* seats) : _seats(seats) {}
        Seat(Seat&& other) noexcept : _seats(std::exchange(other._seats, nullptr)) {}
        Seat& operator=(Seat&& other) noexcept {
            std::swap(_seats, other._seats);
            return *this;
        }
        ~Seat() {
            if (_seats) _seats->_taken.fetch_sub(1);
        }

    private:
        Seats* _seats = nullptr;
    };

    enum class Waits { ForAny, ForTheRest };

    explicit Seats(size_t most) : _most(most) {}

    size_t Most() const { return _most; }

    /// From the thread that accepts. None when the new connection is to be refused.
    std::optional<Seat> Take() {
        if (_taken.load() >= _most) {
            // What is ended gives its seat back a moment later, so it may be taken now, though never far beyond.
            if (_taken.load() >= _most + ENDING || !EndLongestWaiting()) return std::nullopt;
        }
        _taken.fetch_add(1);
        return Seat(this);
    }

    /// Whether connections that were ended to make room are still going, so that a seat is free in a moment.
    bool IsEnding() const { return _taken.load() > _most; }

    /// The connection waits for a head: at the back of its list, unless it was in that list already.
    void Wait(Held& held, Waits waits) {
        const std::lock_guard lock(_mutex);
        if (held._list == static_cast<int>(waits)) return;
        Unlist(held);
        held._list = static_cast<int>(waits);
        auto& list = _lists[held._list];
        held._place = list.insert(list.end(), held.weak_from_this());
    }

    void Leave(Held& held) {
        const std::lock_guard lock(_mutex);
        Unlist(held);
    }

private:
    /// How far beyond `_most` the connections being ended may take the count.
    static constexpr size_t ENDING = 32;

    void Unlist(Held& held) {
        if (held._list < 0) return;
        _lists[held._list].erase(held._place);
        held._list = -1;
    }

    bool EndLongestWaiting() {
        std::shared_ptr<Held> longest;
        {
            const std::lock_guard lock(_mutex);
            for (auto& list : _lists) {
                // One that is going away already leaves its place as it goes.
                for (auto place = list.begin(); place != list.end() && !longest; ++place) longest = place->lock();
                if (longest) break;
            }
            if (!longest) return false;
            Unlist(*longest);
        }
        longest->End();
        return true;
    }

    const size_t _most;
    std::atomic<size_t> _taken = 0;
    std::mutex _mutex;
    std::array<std::list<std::weak_ptr<Held>>, 2> _lists;
};

/// Keeps a body while it is no larger than its route takes, and counts it always. What it keeps is paid for from
/// the budget; when that has no room the body is refused.
struct CountedBody {
    struct value_type {
        std::string kept;
        uint64_t size = 0;
        size_t largest = 0;
        /// What the request's head holds beside it, which the share counts too.
        uint64_t head = 0;
        Share share;
        bool isOverBudget = false;
    };

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : _body(body) {}

        void init(const boost::optional<uint64_t>& length, ErrorCode& error) {
            error = {};
            if (length && *length <= _body.largest) Keep(static_cast<size_t>(*length), error);
        }

        template <class Buffers>
        size_t put(const Buffers& buffers, ErrorCode& error) {
            error = {};
            const size_t count = asio::buffer_size(buffers);
            _body.size += count;
            if (_body.size > _body.largest) {
                if (_body.kept.capacity() > std::string().capacity()) std::string().swap(_body.kept);
                _body.share.Resize(_body.head);
                return count;
            }
            Keep(static_cast<size_t>(_body.size), error);
            if (error) return 0;
            for (const auto buffer : beast::buffers_range_ref(buffers))
                _body.kept.append(static_cast<const char*>(buffer.data()), buffer.size());
            return count;
        }

        void finish(ErrorCode& error) { error = {}; }

    private:
        void Keep(size_t size, ErrorCode& error) {
            if (size > _body.kept.capacity()) _body.kept.reserve(std::max(size, 2 * _body.kept.capacity()));
            if (!_body.share.Resize(_body.head + _body.kept.capacity())) {
                _body.isOverBudget = true;
                error = asio::error::no_buffer_space;
            }
        }

        value_type& _body;
    };
};

using Parser = http::request_parser<CountedBody>;
using Reply = http::response<http::string_body>;

std::unique_ptr<Parser> MakeParser() {
    auto parser = std::make_unique<Parser>();
    parser->header_limit(HttpListener::LARGEST_HEAD);
    // Until the head is in: a body announced as too large is refused by its route, which knows how to say so.
    parser->body_limit(boost::none);
    return parser;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string DecodePath(std::string_view path) {
    std::string decoded;
    decoded.reserve(path.size());
    for (size_t index = 0; index < path.size(); ++index) {
        const int high = path[index] == '%' && index + 2 < path.size() ? HexValue(path[index + 1]) : -1;
        const int low = high >= 0 ? HexValue(path[index + 2]) : -1;
        if (low < 0) {
            decoded += path[index];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        index += 2;
    }
    return decoded;
}

/// The path of an origin-form target, or of an absolute-form one such as "http://host/path".
std::string_view PathOf(std::string_view target) {
    const size_t scheme = target.find("://");
    if (!target.starts_with('/') && scheme != std::string_view::npos) {
        const size_t path = target.find('/', scheme + 3);
        target = path == std::string_view::npos ? std::string_view("/") : target.substr(path);
    }
    return target.substr(0, target.find('?'));
}

/// A body that ends by its length, by chunks alone, or that there is none of. Any other coding leaves its end in doubt,
/// and so do two lengths, even equal ones, since whoever passed the request on may have taken either.
bool IsFramingKnown(const http::request_header<>& head) {
    if (head.count(http::field::content_length) > 1) return false;
    if (const auto length = head.find(http::field::content_length); length != head.end()) {
        const std::string_view digits = length->value();
        if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return false;
    }
    const auto coding = head.find(http::field::transfer_encoding);
    if (coding == head.end()) return true;
    int count = 0;
    for (const auto& item : http::token_list(coding->value())) {
        if (!beast::iequals(item, "chunked")) return false;
        ++count;
    }
    return count == 1;
}

/// The names by which a request reaches this server, and the pages that may send it one: its own.
struct Authority {
    /// Such as "127.0.0.1:8470" and "localhost:8470".
    std::vector<std::string> hosts;
    /// Such as "https://127.0.0.1:8470".
    std::vector<std::string> origins;

    static bool IsAmong(std::string_view value, const std::vector<std::string>& among) {
        return std::ranges::any_of(among, [value](const std::string& each) { return beast::iequals(value, each); });
    }
};

/// The status that refuses a request that is not meant for this server, or 0. A page in a browser may send requests to
/// any address, and under any name that it makes point here; it cannot choose the `Host`, which names the address that
/// it sent the request to, nor leave out the `Origin`, which names the page. A program that means to talk to the server
/// sends neither a foreign `Host` nor an `Origin`.
int RefusalOfStranger(const http::request_header<>& head, const Authority& own) {
    const size_t hosts = head.count(http::field::host);
    // HTTP/1.0 need not name the address.
    if (hosts > 1 || (hosts == 0 && head.version() >= 11)) return 400;
    if (hosts == 1) {
        const std::string_view host = head[http::field::host];
        if (host.empty()) return 400;
        if (!Authority::IsAmong(host, own.hosts)) return 421;
    }
    const std::string_view target = head.target();
    if (const size_t scheme = target.find("://"); !target.starts_with('/') && scheme != std::string_view::npos) {
        const std::string_view rest = target.substr(scheme + 3);
        if (!Authority::IsAmong(rest.substr(0, rest.find_first_of("/?")), own.hosts)) return 421;
    }
    for (const auto& field : head) {
        if (field.name() == http::field::origin && !Authority::IsAmong(field.value(), own.origins)) return 403;
    }
    return 0;
}

Request HeadOf(const http::request_header<>& head, const std::string& origin) {
    Request request{
        .method = std::string(head.method_string()), .path = DecodePath(PathOf(head.target())), .origin = origin};
    // A reply to HEAD is that to GET less its body.
    if (head.method() == http::verb::head) request.method = "GET";
    size_t bytes = 0;
    for (const auto& field : head) bytes += field.name_string().size() + field.value().size() + 2;
    request.headers.Reserve(bytes);
    for (const auto& field : head) request.headers.Add(field.name_string(), field.value());
    return request;
}

/// Takes the body into the request whole, or counts it alone when it is larger than its route takes. Its framing counts
/// too, so that a body made mostly of framing is no cheaper than one made of data. A form is taken apart by the router,
/// on a worker, once the request's credential holds and it has its place in line: what that will hold is counted from
/// now on. False when the budget has no room for it.
bool TakeBody(Request& request, CountedBody::value_type& body, uint64_t wireSize) {
    request.size = std::max(body.size, wireSize);
    if (request.size > body.largest) return true;
    request.body = std::move(body.kept);
    const std::string type = request.Header("content-type");
    if (!FormData::IsForm(type)) return true;
    // One with more parts than any is refused unparsed.
    const size_t parts = std::min(FormData::CountParts(type, request.body), FormData::LARGEST_PARTS);
    return body.share.Resize(body.share.Bytes() + parts * FormData::PART_MEMORY);
}

int StatusOf(const ErrorCode& error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow) return 431;
    if (error == http::error::body_limit) return 413;
    if (error == beast::error::timeout) return 408;
    return 400;
}

Response RefusalFor(int status) {
    switch (status) {
        case 431: return Response::From({431, "REQUEST_TOO_LARGE", "The request's head is too large."});
        case 413: return Response::From({413, "REQUEST_TOO_LARGE", "The request is too large."});
        case 408: return Response::From({408, "REQUEST_TIMEOUT", "The body came too slowly."});
        case 421: return Response::From({421, "MISDIRECTED_REQUEST", "This server answers only to its own address."});
        case 403: return Response::From(HttpError::Forbidden("Requests from web pages are not taken."));
        case 503: return Response::From(HttpError::Busy(HttpListener::BUSY_RETRY_SECONDS));
        default: return Response::From(HttpError::BadRequest("The request is broken."));
    }
}

Reply MakeReply(Response response, unsigned version, bool keepAlive, bool isHead) {
    Reply reply;
    reply.version(version);
    reply.result(response.status);
    reply.set(http::field::content_type, response.contentType);
    for (auto& [name, value] : response.headers) reply.insert(name, value);
    reply.body() = std::move(response.body);
    reply.prepare_payload();
    reply.keep_alive(keepAlive);
    if (isHead) reply.body().clear();
    return reply;
}

/// Runs `job` on a worker and resumes the connection on its own executor with what it returns: one hop there and one
/// back. (A coroutine spawned on the workers would take a second turn through their queue before it resumes the
/// connection.)
template <class Result, class Job, class Token>
auto OnWorker(asio::thread_pool& workers, Activity& activity, Job job, Token&& token) {
    return asio::async_initiate<Token, void(std::exception_ptr, Result)>(
        [&workers, &activity](auto handler, Job job) {
            auto work = asio::make_work_guard(asio::get_associated_executor(handler));
            asio::post(workers, [&activity, job = std::move(job), handler = std::move(handler),
                                 work = std::move(work)]() mutable {
                std::exception_ptr error;
                Result result;
                activity.Begin();
                try {
                    result = std::move(job)();
                } catch (...) {
                    error = std::current_exception();
                }
                activity.End();
                const auto executor = work.get_executor();
                work.reset();
                asio::post(executor, [handler = std::move(handler), error, result = std::move(result)]() mutable {
                    std::move(handler)(error, std::move(result));
                });
            });
        },
        token, std::move(job));
}

/// Runs the endpoint on a worker.
template <class Token>
auto Answer(asio::thread_pool& workers, Activity& activity, const Router& router, Request request, Token&& token) {
    return OnWorker<Response>(
        workers, activity,
        [&router, request = std::move(request)]() mutable { return router.Handle(std::move(request)); }, token);
}

/// Whether the route refuses the request from its head, on a worker: its credential is in the database.
template <class Token>
auto Check(asio::thread_pool& workers, Activity& activity, const Router& router, Request head, Token&& token) {
    return OnWorker<std::optional<Response>>(
        workers, activity, [&router, head = std::move(head)]() mutable { return router.Refusal(std::move(head)); },
        token);
}

struct Shared {
    const Router& router;
    const std::string& origin;
    const Authority& authority;
    asio::thread_pool& workers;
    Budget& budget;
    Activity& activity;
    Seats& seats;
    /// On a listener that speaks TLS.
    asio::ssl::context* tls;
};

using TlsStream = beast::ssl_stream<beast::tcp_stream>;

/// One connection, plain or TLS, from its accept to its close. On a listener that speaks TLS it starts plain, and
/// builds its TLS state only once a handshake's first record has come whole.
template <class Stream>
class Connection : public Held {
public:
    Connection(Stream stream, const Shared& shared, Seats::Seat seat, beast::flat_buffer buffer = {},
               Clock::time_point headBy = Clock::now() + std::chrono::seconds(HttpListener::HEAD_SECONDS),
               Share tlsShare = Share())
        : _stream(std::move(stream)),
          _shared(shared),
          _seat(std::move(seat)),
          _tlsShare(std::move(tlsShare)),
          _executor(Socket().get_executor()),
          _buffer(std::move(buffer)),
          _headBy(headBy),
          _bodyTimer(_executor) {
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
            if (!connection.lock() || !_isWaiting) return;
            _isEnded = true;
            Socket().cancel();
        });
    }

private:
    beast::tcp_stream& Socket() { return beast::get_lowest_layer(_stream); }

    /// Waits for the first bytes of a head, or of a handshake, among the connections that may be ended first to make
    /// room, and then among the rest. False when the connection ends meanwhile.
    asio::awaitable<bool> AwaitFirstBytes() {
        _isWaiting = true;
        if (_buffer.size() == 0) {
            _shared.seats.Wait(*this, Seats::Waits::ForAny);
            ErrorCode error;
            Socket().expires_at(_headBy);
            const size_t count = co_await _stream.async_read_some(_buffer.prepare(FIRST_READ),
                                                                  asio::redirect_error(asio::use_awaitable, error));
            _buffer.commit(count);
            if (error || _isEnded) co_return false;
        }
        _shared.seats.Wait(*this, Seats::Waits::ForTheRest);
        co_return true;
    }

    void StopWaiting() {
        _isWaiting = false;
        _shared.seats.Leave(*this);
    }

    /// A client that speaks plain HTTP to this port is told so. One that starts a handshake gets its TLS state once
    /// the handshake's first record is in, so that one that stops halfway costs only what it sent.
    asio::awaitable<void> StartTls() {
        if (!co_await AwaitFirstBytes()) co_return;
        ErrorCode error;
        Socket().expires_at(_headBy);
        const bool isTls =
            co_await beast::async_detect_ssl(Socket(), _buffer, asio::redirect_error(asio::use_awaitable, error));
        if (error || _isEnded) co_return;
        if (!isTls) {
            StopWaiting();
            co_await WriteAndEnd(MakeReply(RefusalFor(400), 11, false, false), true);
            co_return;
        }
        for (;;) {
            const auto* bytes = static_cast<const uint8_t*>(_buffer.data().data());
            const size_t record =
                _buffer.size() < TLS_RECORD_HEAD ? TLS_RECORD_HEAD : TLS_RECORD_HEAD + (bytes[3] << 8 | bytes[4]);
            if (_buffer.size() >= record || record > LARGEST_TLS_RECORD) break;
            const size_t count =
                co_await Socket().async_read_some(_buffer.prepare(std::min(record - _buffer.size(), SMALL_READ_BUFFER)),
                                                  asio::redirect_error(asio::use_awaitable, error));
            _buffer.commit(count);
            if (error || _isEnded) co_return;
        }
        Share tlsShare(&_shared.budget, true);
        if (!tlsShare.Resize(TLS_STATE)) co_return;
        StopWaiting();
        auto secure =
            std::make_shared<Connection<TlsStream>>(TlsStream(std::move(_stream), *_shared.tls), _shared,
                                                    std::move(_seat), std::move(_buffer), _headBy, std::move(tlsShare));
        co_await secure->Serve();
    }

    asio::awaitable<bool> Handshake() {
        _isWaiting = true;
        _shared.seats.Wait(*this, Seats::Waits::ForTheRest);
        ErrorCode error;
        Socket().expires_at(_headBy);
        const size_t used = co_await _stream.async_handshake(asio::ssl::stream_base::server, _buffer.data(),
                                                             asio::redirect_error(asio::use_awaitable, error));
        _buffer.consume(used);
        co_return !error && !_isEnded;
    }

    /// One request and its reply. False when the connection ends.
    asio::awaitable<bool> Exchange() {
        ErrorCode error;
        _parser = MakeParser();
        Parser* const parser = _parser.get();
        if (!co_await AwaitFirstBytes()) co_return false;
        Socket().expires_at(_headBy);
        co_await http::async_read_header(_stream, _buffer, *parser, asio::redirect_error(asio::use_awaitable, error));
        StopWaiting();
        if (error == http::error::end_of_stream || error == beast::error::timeout || error == asio::error::eof ||
            error == asio::error::connection_reset || _isEnded ||
            (error && _buffer.size() == 0 && !parser->got_some())) {
            co_return false;
        }
        if (error) co_return co_await Refuse(StatusOf(error));
        if (!IsFramingKnown(parser->get().base())) co_return co_await Refuse(400);
        if (const int refusal = RefusalOfStranger(parser->get().base(), _shared.authority))
            co_return co_await Refuse(refusal);
        parser->eager(true);

        auto& head = parser->get();
        Request request = HeadOf(head.base(), _shared.origin);
        const bool isHead = head.method() == http::verb::head;
        const bool isOptions = head.method() == http::verb::options;
        const bool keepAlive = head.keep_alive();
        const unsigned version = head.version();
        const bool asksFirst = version == 11 && beast::iequals(head[http::field::expect], "100-continue");
        // The request keeps the one copy of the fields, which its share of the budget counts. The read buffer that
        // took a large head shrinks back.
        head.clear();
        if (_buffer.capacity() > SMALL_READ_BUFFER && _buffer.size() < SMALL_READ_BUFFER) _buffer.shrink_to_fit();
        CountedBody::value_type& body = parser->get().body();
        body.share = Share(&_shared.budget);
        body.head = request.headers.Bytes();
        if (!body.share.Resize(body.head)) co_return co_await Refuse(503);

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
            if (isOptions) co_return co_await Write(Options(request.path), version, false, false);
            request.size = *announced;
            co_return co_await AnswerAndMaybeEnd(std::move(request), version, false, isHead);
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
            if (refusal) co_return co_await Write(std::move(*refusal), version, false, isHead);
            Socket().expires_after(TransferTime(0));
            http::response<http::empty_body> goAhead{http::status::continue_, 11};
            co_await http::async_write(_stream, goAhead, asio::redirect_error(asio::use_awaitable, error));
            if (error) co_return false;
        }
        const auto wireSize = co_await Read(announced.value_or(0));
        if (!wireSize) co_return false;
        if (*wireSize < 0) co_return co_await Refuse(static_cast<int>(-*wireSize));
        if (isOptions) co_return co_await Write(Options(request.path), version, keepAlive, false);
        if (!TakeBody(request, body, static_cast<uint64_t>(*wireSize))) co_return co_await Refuse(503);
        co_return co_await AnswerAndMaybeEnd(std::move(request), version, keepAlive, isHead);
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
        const BodyDeadline ends{*this};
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
            if (parser.get().body().isOverBudget) co_return -503;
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

    /// Ends a body's deadline however its reading ends, so that the deadline never cuts off what comes after it: the
    /// refusal, or the next request.
    struct BodyDeadline {
        Connection& connection;
        ~BodyDeadline() {
            ++connection._bodyReads;
            connection._bodyTimer.cancel();
        }
    };

    /// A body that is late is cut off by cancelling its read, which leaves the connection open for the 408.
    void WakeAt(Clock::time_point deadline) {
        _bodyTimer.expires_at(deadline);
        _bodyTimer.async_wait([connection = weak_from_this(), this, read = _bodyReads](const ErrorCode& error) {
            // One that had already expired when its body ended may still come.
            if (error || !connection.lock() || _bodyReads != read) return;
            _isLate = true;
            ErrorCode ignored;
            Socket().socket().cancel(ignored);
        });
    }

    asio::awaitable<bool> AnswerAndMaybeEnd(Request request, unsigned version, bool keepAlive, bool isHead) {
        Response response =
            co_await Answer(_shared.workers, _shared.activity, _shared.router, std::move(request), asio::use_awaitable);
        co_return co_await Write(std::move(response), version, keepAlive, isHead);
    }

    asio::awaitable<bool> Refuse(int status) { co_return co_await Write(RefusalFor(status), 11, false, false); }

    /// The reply, and after it the end of the connection unless it is kept alive.
    asio::awaitable<bool> Write(Response response, unsigned version, bool keepAlive, bool isHead) {
        Share share(&_shared.budget);
        if (!share.Resize(response.body.size())) response = RefusalFor(503);
        Reply reply = MakeReply(std::move(response), version, keepAlive, isHead);
        if (!keepAlive) {
            co_await WriteAndEnd(std::move(reply), false);
            co_return false;
        }
        ErrorCode error;
        Socket().expires_after(TransferTime(reply.body().size()));
        co_await http::async_write(_stream, reply, asio::redirect_error(asio::use_awaitable, error));
        // A connection that waits for its next request holds no more than a small buffer.
        if (_buffer.size() == 0 && _buffer.capacity() > SMALL_READ_BUFFER) _buffer.shrink_to_fit();
        _headBy = Clock::now() + std::chrono::seconds(HttpListener::HEAD_SECONDS);
        co_return !error;
    }

    /// Writes the reply, then reads and drops what still comes for a while, so that a sender that reads only once it
    /// has sent everything is not reset before it sees the reply.
    /// `isPlain` for a reply to plain HTTP on a connection that was to speak TLS.
    asio::awaitable<void> WriteAndEnd(Reply reply, bool isPlain) {
        ErrorCode error;
        reply.keep_alive(false);
        Socket().expires_after(TransferTime(reply.body().size()));
        if (isPlain) {
            co_await http::async_write(Socket(), reply, asio::redirect_error(asio::use_awaitable, error));
        } else {
            co_await http::async_write(_stream, reply, asio::redirect_error(asio::use_awaitable, error));
        }
        if (error) co_return;
        tcp::socket& socket = Socket().socket();
        socket.shutdown(tcp::socket::shutdown_send, error);
        Socket().expires_after(std::chrono::seconds(HttpListener::LINGER_SECONDS));
        std::array<char, 16 * 1024> dropped{};
        for (uint64_t lingered = 0; !error && lingered <= HttpListener::LARGEST_LINGER;) {
            lingered += co_await Socket().async_read_some(asio::buffer(dropped),
                                                          asio::redirect_error(asio::use_awaitable, error));
        }
    }

    Stream _stream;
    const Shared& _shared;
    Seats::Seat _seat;
    Share _tlsShare;
    const asio::any_io_executor _executor;
    beast::flat_buffer _buffer;
    /// Of the request that is coming in, or was last.
    std::unique_ptr<Parser> _parser;
    /// The TLS handshake and the first head share this, as each later head does with nothing.
    Clock::time_point _headBy;
    asio::steady_timer _bodyTimer;
    /// Counts the bodies whose reading has ended, so that a body's deadline knows whether its body is still read.
    uint64_t _bodyReads = 0;
    bool _isLate = false;
    /// While it waits for a head, or for its TLS handshake: it may then be ended to make room.
    bool _isWaiting = true;
    bool _isEnded = false;
};

template <class Stream>
asio::awaitable<void> Serve(std::shared_ptr<Connection<Stream>> connection) {
    co_await connection->Serve();
}

}  // namespace

struct HttpListener::State {
    State(const Router& router, const std::string& origin)
        : shared{router, origin, authority, workers, budget, activity, seats, nullptr} {}

    asio::awaitable<void> Accept();
    asio::awaitable<void> WatchActivity();

    /// The I/O thread that takes the next connection.
    asio::io_context& NextIo() { return *ios[next++ % ios.size()]; }

    asio::thread_pool workers{WORKERS};
    Budget budget{workers};
    Activity activity{workers};
    Seats seats{MostConnections()};
    /// One for each I/O thread, which alone runs it, so that a connection stays on one thread and its handlers run one
    /// at a time without a strand, and no thread wakes another to run what it could run itself. Destroyed after the
    /// connections that they hold, and before what those use.
    std::vector<std::unique_ptr<asio::io_context>> ios = [] {
        std::vector<std::unique_ptr<asio::io_context>> made;
        for (int count = 0; count < IO_THREADS; ++count) made.push_back(std::make_unique<asio::io_context>(1));
        return made;
    }();
    size_t next = 0;
    asio::io_context& io = *ios.front();
    std::optional<asio::ssl::context> tls;
    tcp::acceptor acceptor{io};
    Authority authority;
    Shared shared;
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
        auto seat = seats.Take();
        for (int tries = 0; !seat && seats.IsEnding() && tries < ENDING_WAITS; ++tries) {
            pause.expires_after(ENDING_PAUSE);
            co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
            seat = seats.Take();
        }
        if (!seat) {
            // Every connection is busy with a request: this one is refused at once rather than kept waiting.
            socket.close(error);
            continue;
        }
        socket.set_option(tcp::no_delay(true), error);
        const auto executor = socket.get_executor();
        auto connection = std::make_shared<Connection<beast::tcp_stream>>(beast::tcp_stream(std::move(socket)), shared,
                                                                          std::move(*seat));
        // It waits for its first bytes from now on, and may be ended to make room even before it starts.
        seats.Wait(*connection, Seats::Waits::ForAny);
        asio::co_spawn(executor, Serve(std::move(connection)), asio::detached);
    }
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
    // Lets a restarted server take its port at once, though never a second one beside it.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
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

ParsedRequests ParseRequests(std::string_view bytes, size_t largestBody) {
    ParsedRequests parsed;
    while (!bytes.empty()) {
        const auto parser = MakeParser();
        parser->eager(false);
        ErrorCode error;
        bytes.remove_prefix(
            parser->put(asio::buffer(bytes.data(), std::min(bytes.size(), LARGEST_READ_BUFFER)), error));
        if (error == http::error::need_more && bytes.size() < LARGEST_READ_BUFFER) return parsed;
        if (error == http::error::need_more) error = http::error::buffer_overflow;
        if (!error && !IsFramingKnown(parser->get().base())) error = http::error::bad_transfer_encoding;
        if (error) {
            parsed.refusal = StatusOf(error);
            return parsed;
        }
        Request request = HeadOf(parser->get().base(), HOST);
        auto& body = parser->get().body();
        body.largest = largestBody;
        parser->body_limit(HttpListener::LARGEST_READ_BODY);
        if (parser->content_length().value_or(0) > HttpListener::LARGEST_READ_BODY) {
            parsed.refusal = 413;
            return parsed;
        }
        parser->eager(true);
        uint64_t wireSize = 0;
        while (!parser->is_done()) {
            if (bytes.empty()) return parsed;
            const size_t count =
                parser->put(asio::buffer(bytes.data(), std::min(bytes.size(), LARGEST_READ_BUFFER)), error);
            bytes.remove_prefix(count);
            wireSize += count;
            if (error == http::error::need_more && bytes.size() < LARGEST_READ_BUFFER) return parsed;
            if (error == http::error::need_more) error = http::error::buffer_overflow;
            if (!error && wireSize > HttpListener::LARGEST_READ_BODY) error = http::error::body_limit;
            if (error) {
                parsed.refusal = StatusOf(error);
                return parsed;
            }
        }
        TakeBody(request, body, wireSize);
        parsed.requests.push_back(std::move(request));
    }
    return parsed;
}

}  // namespace Velquor::Server
