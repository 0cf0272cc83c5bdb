/*
 * Bridges the transport's thread and the main thread. RunTransfer keeps a Receiver in its
 * coroutine frame and gives the transport a Relay, which holds the receiver weakly and posts
 * chunks and the final result to it. Completing the receiver's outcome resumes the coroutine, and
 * its scope guard then aborts whatever is still running.
 */
#include "engine/net/Http.h"

#include "engine/flow/Threads.h"
#include "engine/net/HttpTransport.h"

namespace Velquor {
namespace {

/// The main thread's end of a transfer.
struct Receiver {
    HttpStreamHandler handler;
    TaskSource<HttpResult> outcome;

    void TakeContentLength(int64_t length) const {
        if (handler.onContentLength) handler.onContentLength(length);
    }

    void TakeChunk(std::string_view bytes) const {
        bool wantsMore = false;
        // `wantsMore` starts false, so a handler that throws counts as refusing.
        Guarded([&] { wantsMore = handler.onChunk(bytes); });
        if (!wantsMore) outcome.Complete(HttpResult{.error = std::string(HttpResult::ABORTED)});
    }
};

/// The transport's end. It reaches the receiver only through posted actions.
class Relay : public TransferListener {
public:
    explicit Relay(const std::shared_ptr<Receiver>& receiver)
        : _receiver(receiver), _isStreamed(static_cast<bool>(receiver->handler.onChunk)) {}

    void Abort() {
        // The flag lets only the first of abort and end act: an end after an abort posts no
        // result.
        if (!_isOver.exchange(true)) HttpTransport::Wake();
    }

private:
    void OnContentLength(int64_t length) override {
        if (_isStreamed) Post([length](Receiver& receiver) { receiver.TakeContentLength(length); });
    }

    void OnData(std::string_view bytes) override {
        if (_isStreamed) {
            // The transport's bytes may be gone when the action runs, so it takes a copy.
            Post([chunk = std::string(bytes)](Receiver& receiver) { receiver.TakeChunk(chunk); });
        } else {
            _body += bytes;
        }
    }

    void OnEnd(HttpResult result) override {
        if (result.error.empty()) result.body = std::move(_body);
        if (!_isOver.exchange(true)) {
            Post([result = std::move(result)](Receiver& receiver) mutable {
                receiver.outcome.Complete(std::move(result));
            });
        }
        // Released after the post, so that there is no gap between the outside work and the queued
        // result.
        _work.reset();
    }

    bool WantsAbort() const override { return _isOver; }

    void Post(std::function<void(Receiver&)> action) const {
        MainThread::Post([weak = _receiver, action = std::move(action)] {
            if (const auto receiver = weak.lock()) action(*receiver);
        });
    }

    const std::weak_ptr<Receiver> _receiver;
    const bool _isStreamed;
    std::string _body;
    std::atomic<bool> _isOver = false;
    std::optional<OutsideWork> _work{std::in_place};
};

Task<HttpResult> RunTransfer(HttpRequest request, HttpStreamHandler handler) {
    const auto receiver = std::make_shared<Receiver>(Receiver{.handler = std::move(handler)});
    const auto relay = std::make_shared<Relay>(receiver);
    // Runs also when the task is stopped and the frame destroyed. After a normal end the relay's
    // flag is already set and this does nothing.
    const ScopeGuard abortIfUnfinished([&] { relay->Abort(); });
    HttpTransport::Start(std::move(request), relay);
    co_return co_await receiver->outcome.GetTask();
}

}  // namespace

Task<HttpResult> Http::Send(HttpRequest request) {
    return RunTransfer(std::move(request), {});
}

Task<HttpResult> Http::Stream(HttpRequest request, Lifetime& owner, HttpStreamHandler handler) {
    const auto transfer = RunTransfer(std::move(request), std::move(handler));
    transfer.SetOwner(owner);
    return transfer;
}

}  // namespace Velquor
