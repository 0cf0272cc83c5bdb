#pragma once

#include "backend/Response.h"
#include "engine/Engine.h"

namespace Velquor {

VQ_ENUM(RetryReason, Unknown, AccessTokenExpired);
VQ_ENUM(CancelReason, REFRESH_TOKEN_EXPIRED);

/// Runs one logical backend call: its attempts, the renewal of an expired token and the pauses before retries.
///
/// Only 500, 503 and a 401 that a renewal has cured are retried. The pause before retry n is n² times the base delay
/// plus a random share, in game time.
class CallRunner {
public:
    /// A run calls `OnStart` and then exactly one of `OnComplete`, `OnCancelled` and `OnFaulted`.
    struct Settings {
        /// One attempt.
        std::function<Task<AnyResponse>()> OnExecuteRequest;

        std::function<void(CallRunner&)> OnStart;
        std::function<void(CallRunner&, const AnyResponse&)> OnSuccess;
        std::function<void(CallRunner&, const AnyResponse&)> OnFailure;
        std::function<void(CallRunner&, const AnyResponse&)> OnComplete;
        std::function<void(CallRunner&, CancelReason)> OnCancelled;
        /// The run ends with an exception, or is abandoned.
        std::function<void(CallRunner&)> OnFaulted;
        std::function<void(CallRunner&, const AnyResponse&, RetryReason)> OnRetry;

        /// A 401 means an expired token only while this says that there is one.
        std::function<bool()> IsAuthTokenSet;
        /// Tells whether a new token is in place. False, or no such hook, cancels the call.
        std::function<Task<bool>(CallRunner&)> OnTokenExpired;

        int MaxRetryCount = 0;
        /// Both in milliseconds.
        int RetryBaseDelay = 1000;
        int RetryRandomMaxDelay = 200;
        bool HandleAuthTokenExpired = true;
    };

    // Each is raised right after the hook of the same name.
    Event<> OnStart;
    Event<AnyResponse> OnSuccess;
    Event<AnyResponse> OnFailure;
    Event<AnyResponse> OnComplete;
    Event<AnyResponse> OnRetry;

    explicit CallRunner(Settings settings);

    /// The run keeps the call alive, and goes on whether or not anyone waits for it. One run at a time.
    static Task<AnyResponse> Run(std::shared_ptr<CallRunner> call);

    const std::string& GetUuid() const { return _uuid; }
    bool IsRetrying() const { return _retryCount > 0; }

private:
    Task<AnyResponse> RunAttempts();
    Task<bool> RenewToken();
    Task<> PauseBeforeRetry(AnyResponse response, RetryReason reason);
    void Complete(const AnyResponse& response);
    void Cancel();

    bool IsAuthTokenExpired(const AnyResponse& response) const;
    bool ShouldRetry(const AnyResponse& response, bool isAuthTokenExpired) const;
    int GetRetryDelay() const;

    const std::string _uuid;
    const Settings _settings;
    int _retryCount = 0;
};

}  // namespace Velquor
