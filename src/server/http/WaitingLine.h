#pragma once

// Room for a few requests at work that runs one at a time, such as recognition. The rest are turned away at once, so
// that a burst holds neither the threads nor the memory of the server while it waits.
//
//   WaitingLine recognitions{4};
//   router.Post("/speech/recognition", this, &SpeechEndpoints::Recognize, {.line = &recognitions});
//
// Safe on any thread. It must outlive the places that it gives.

#include <atomic>
#include <memory>

namespace Velquor::Server {

class WaitingLine {
public:
    /// A place is held until its last copy goes.
    using Place = std::shared_ptr<const void>;

    /// `places` counts the one at work and those that wait for it. `retryAfterSeconds` is what a request that is
    /// turned away is told.
    explicit WaitingLine(int places, int retryAfterSeconds) : _free(places), _retryAfterSeconds(retryAfterSeconds) {}
    WaitingLine(const WaitingLine&) = delete;
    WaitingLine& operator=(const WaitingLine&) = delete;

    /// Null when every place is taken.
    Place Enter();

    int RetryAfterSeconds() const { return _retryAfterSeconds; }

private:
    std::atomic<int> _free;
    int _retryAfterSeconds;
};

}  // namespace Velquor::Server
