/*
 * Each route on the loopback front logs its call and then runs an answer: a plain forward to the
 * real server, a fixed refusal, or a forwarded reply that is spoiled. The constructor sends every
 * path straight through, and later settings replace the answer of one path. `Fail` takes over the
 * catch-all route, so paths with an answer of their own neither count nor break. Answers run on
 * other threads than the test, so the log has a mutex, and an answer's counters live in shared
 * state that it owns.
 */
#include "support/ServerTap.h"

#include <httplib.h>

#include "engine/flow/Clock.h"
#include "engine/net/HttpRequest.h"

namespace Velquor {
namespace {

using Request = LoopbackServer::Request;
using Reply = LoopbackServer::Reply;

constexpr int UNAVAILABLE = 503;
constexpr int SERVER_ERROR = 500;
constexpr int BAD_REQUEST = 400;
// Runs out only when the real server stalls; `Forward` then answers with a 503.
constexpr int READ_TIMEOUT_SECONDS = 120;
constexpr double DELAY_SECONDS = 8;
/// A debug build's requests wait for ever; a hang there is a long delay.
constexpr double DEBUG_HANG_SECONDS = 65;
// Added to the app's own timeout: with a timeout of 30 s, a hang lasts 35 s.
constexpr double PAST_TIMEOUT_SECONDS = 5;

}  // namespace

ServerTap::ServerTap(std::string serverAddress) : _serverAddress(std::move(serverAddress)) {
    Restore(LoopbackServer::ANY_PATH);
}

// Filters a copy, so the caller gets a snapshot that later calls do not change.
std::vector<ServerTap::Call> ServerTap::Calls(std::string_view pathPrefix) const {
    const std::scoped_lock lock(_mutex);
    std::vector<Call> calls = _calls;
    std::erase_if(calls, [&](const Call& call) { return !call.path.starts_with(pathPrefix); });
    return calls;
}

void ServerTap::Refuse(std::string path, int status, std::string errorCode) {
    // The code goes into the JSON unescaped, so it must hold no quote or backslash.
    const std::string body = R"({"ErrorMessage":"Refused.","ErrorCode":")" + errorCode + R"("})";
    Route(std::move(path), [=](const Request&) { return Reply{.status = status, .body = body}; });
}

void ServerTap::Delay(std::string path, int attempts) {
    // Copies of the answer share one count. With 2 attempts, `fetch_sub` returns 2 and 1, which
    // give a 503, then 0 and less, which forward.
    Route(std::move(path), [this, left = std::make_shared<std::atomic<int>>(attempts)](const Request& request) {
        return left->fetch_sub(1) > 0 ? Reply{.status = UNAVAILABLE} : Forward(request);
    });
}

void ServerTap::EditReply(std::string path, std::function<std::string(const std::string&)> edit) {
    Route(std::move(path), [this, edit](const Request& request) {
        // The status and content type stay. When the server gives no answer, `edit` gets an empty
        // body.
        Reply reply = Forward(request);
        reply.body = edit(reply.body);
        return reply;
    });
}

void ServerTap::Restore(std::string path) {
    Route(std::move(path), [this](const Request& request) { return Forward(request); });
}

double ServerTap::LateSeconds(Fault fault) {
    if (fault != Fault::Hang) return DELAY_SECONDS;
    const auto timeout = std::chrono::duration<double>(HttpRequest::DefaultTimeout()).count();
    // A timeout of zero or less means that requests have no limit to outlast.
    return timeout > 0 ? timeout + PAST_TIMEOUT_SECONDS : DEBUG_HANG_SECONDS;
}

void ServerTap::Fail(int callNumber, Fault fault, FaultWatch watch, std::optional<double> lateSeconds) {
    const double holding = lateSeconds.value_or(LateSeconds(fault));
    struct Progress {
        std::atomic<int> calls = 0;
        std::mutex mutex;
        std::string failingPath;
    };
    // Made anew by each `Fail`, so the count starts again from 1.
    const auto progress = std::make_shared<Progress>();
    Route(LoopbackServer::ANY_PATH, [=, this](const Request& request) {
        // `fetch_add` returns the count before this call, so exactly one call gets the number,
        // even when several arrive together.
        const bool isStruck = progress->calls.fetch_add(1) + 1 == callNumber;
        if (!isStruck) {
            const std::scoped_lock lock(progress->mutex);
            // The path stays empty unless a server error has struck, so after other faults the
            // later calls go through.
            if (request.path != progress->failingPath) return Forward(request);
            return Reply{.status = SERVER_ERROR, .body = "Internal error"};
        }
        if (fault == Fault::ServerError) {
            const std::scoped_lock lock(progress->mutex);
            progress->failingPath = request.path;
        }
        // Told before the fault is carried out, so a test hears of a hang at its start.
        if (watch.struck) watch.struck(request.path);
        return Spoil(request, fault, holding, watch);
    });
}

// A server error and a refusal never reach the server; the other faults forward the request, so
// its effects there are real.
Reply ServerTap::Spoil(const Request& request, Fault fault, double lateSeconds, const FaultWatch& watch) const {
    switch (fault) {
        case Fault::ServerError: return {.status = SERVER_ERROR, .body = "Internal error"};
        case Fault::Refusal:
            return {.status = BAD_REQUEST, .body = R"({"ErrorMessage":"Refused.","ErrorCode":"REFUSED"})"};
        case Fault::Drop: {
            Reply reply = Forward(request);
            reply.chunks = {reply.body};
            // Stops the reply before its only chunk, which holds the whole body.
            reply.beforeChunk = [](size_t) { return false; };
            return reply;
        }
        case Fault::Truncation: {
            Reply reply = Forward(request);
            // Counts bytes and rounds down: 101 bytes leave 50.
            reply.body.resize(reply.body.size() / 2);
            return reply;
        }
        case Fault::WrongShape: {
            Reply reply = Forward(request);
            // Swaps the outermost type: an array becomes an object, and anything else an array.
            reply.body = reply.body.starts_with('[') ? R"({"unexpected":true})" : R"(["unexpected"])";
            reply.contentType = "application/json";
            return reply;
        }
        case Fault::Delay: {
            if (watch.held) watch.held(true);
            // The server sees the request only after the wait, unlike in a hang.
            std::this_thread::sleep_for(std::chrono::duration<double>(lateSeconds));
            Reply reply = Forward(request);
            if (watch.held) watch.held(false);
            return reply;
        }
        case Fault::Hang: {
            // The work is done at once: only the answer is lost to an app that stops waiting.
            Reply reply = Forward(request);
            if (watch.held) watch.held(true);
            std::this_thread::sleep_for(std::chrono::duration<double>(lateSeconds));
            if (watch.held) watch.held(false);
            return reply;
        }
    }
    return Forward(request);
}

void ServerTap::Route(std::string path, Answer answer) {
    _front.Handle(std::move(path), [this, answer](const Request& request) {
        {
            // The lock ends before the answer runs, so `Calls` can already see a call that is
            // still being held.
            const std::scoped_lock lock(_mutex);
            _calls.push_back({request.path, request.body, Clock::RealTime()});
        }
        return answer(request);
    });
}

Reply ServerTap::Forward(const Request& request) const {
    httplib::Request forwarded;
    forwarded.method = request.method;
    forwarded.path = request.path;
    forwarded.headers.insert(request.headers.begin(), request.headers.end());
    // The whole body is already here, so there is no leave to send it to wait for.
    forwarded.headers.erase("Expect");
    // The server answers only to its own address, so the tap names it rather than itself.
    forwarded.headers.erase("Host");
    forwarded.body = request.body;

    httplib::Client client(_serverAddress);
    client.set_read_timeout(READ_TIMEOUT_SECONDS);
    const httplib::Result result = client.send(forwarded);
    if (!result) return {.status = UNAVAILABLE};
    // Other headers of the server's reply are not passed on.
    return {.status = result->status, .body = result->body, .contentType = result->get_header_value("Content-Type")};
}

}  // namespace Velquor
