#pragma once

#include <atomic>
#include <exception>
#include <memory>

namespace Velquor {

/// Thrown by a cancelled wait. A flow that ends with it is not logged.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "The operation was cancelled"; }
};

/// Safe on any thread. By default it is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return _flag && *_flag; }
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw Cancelled();
    }

private:
    friend class CancellationSource;

    std::shared_ptr<std::atomic<bool>> _flag;
};

class CancellationSource {
public:
    CancellationSource() { _token._flag = std::make_shared<std::atomic<bool>>(); }

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void Cancel() { *_token._flag = true; }

    /// Cancels the tokens handed out so far and returns a fresh one, for work where only the latest start counts.
    CancellationToken Restart() {
        Cancel();
        *this = {};
        return _token;
    }

private:
    CancellationToken _token;
};

}  // namespace Velquor
