/*
 * Drives one backend call as a coroutine loop: send an attempt, renew an expired token if needed,
 * then either report the result or pause and go round again. Run() wraps the loop in a guard that
 * reports a run which ends early. _retryCount ties the steps together: RunAttempts() resets and
 * may lower it, PauseBeforeRetry() raises it, and ShouldRetry() and GetRetryDelay() read it.
 */
#include "backend/CallRunner.h"

#include "engine/core/Guid.h"
#include "engine/core/Random.h"

namespace Velquor {
namespace {

// An empty std::function throws when called, so unset hooks are skipped.
void CallHook(const auto& hook, auto&&... arguments) {
    if (hook) hook(arguments...);
}

}  // namespace

CallRunner::CallRunner(Settings settings) : _uuid(Guid::New()), _settings(std::move(settings)) {}

Task<AnyResponse> CallRunner::Run(std::shared_ptr<CallRunner> call) {
    // Fires unless dismissed, so it covers both an exception out of RunAttempts() and the
    // destruction of a suspended run. A cancelled call returns normally and does not trigger it.
    ScopeGuard reportFault([&] { CallHook(call->_settings.OnFaulted, *call); });
    AnyResponse response = co_await call->RunAttempts();
    reportFault.Dismiss();
    co_return response;
}

Task<AnyResponse> CallRunner::RunAttempts() {
    _retryCount = 0;
    CallHook(_settings.OnStart, *this);
    OnStart.Raise();

    // A retry that meets an expired token is given back, but not for ever: the backend may refuse every new token.
    int giveBacksLeft = _settings.MaxRetryCount;
    while (true) {
        const AnyResponse response = co_await _settings.OnExecuteRequest();
        Log::Info("NetworkCall {} completed with response code {}", _uuid, response.ResponseCode);

        const bool expired = IsAuthTokenExpired(response);
        // With MaxRetryCount 4 and a token that expires on retry 4, the count drops to 3, so
        // ShouldRetry() still allows an attempt with the new token, and the pause makes it 4
        // again. Four give-backs and four counted retries limit a run to 9 attempts.
        if (expired && IsRetrying() && giveBacksLeft > 0) {
            --giveBacksLeft;
            --_retryCount;
        }
        if (expired && !co_await RenewToken()) {
            Cancel();
            co_return response;
        }
        if (!ShouldRetry(response, expired)) {
            Complete(response);
            co_return response;
        }
        co_await PauseBeforeRetry(response, expired ? RetryReason::AccessTokenExpired : RetryReason::Unknown);
    }
}

Task<bool> CallRunner::RenewToken() {
    return _settings.OnTokenExpired ? _settings.OnTokenExpired(*this) : CompletedTask(false);
}

Task<> CallRunner::PauseBeforeRetry(AnyResponse response, RetryReason reason) {
    // Raised before the hooks and the delay read it; a count of 0 would give no pause.
    ++_retryCount;
    CallHook(_settings.OnRetry, *this, response, reason);
    OnRetry.Raise(response);
    co_await Seconds(static_cast<float>(GetRetryDelay()) / 1000);
    Log::Info("NetworkCall {} retry #{}", _uuid, _retryCount);
}

void CallRunner::Complete(const AnyResponse& response) {
    CallHook(response.IsSuccess() ? _settings.OnSuccess : _settings.OnFailure, *this, response);
    (response.IsSuccess() ? OnSuccess : OnFailure).Raise(response);
    CallHook(_settings.OnComplete, *this, response);
    OnComplete.Raise(response);
}

void CallRunner::Cancel() {
    Log::Info("NetworkCall {} cancelled because refresh token expired", _uuid);
    CallHook(_settings.OnCancelled, *this, CancelReason::REFRESH_TOKEN_EXPIRED);
}

bool CallRunner::IsAuthTokenExpired(const AnyResponse& response) const {
    if (!_settings.HandleAuthTokenExpired || !_settings.IsAuthTokenSet) return false;
    return response.HasError() && response.HasUnauthorizedError() && _settings.IsAuthTokenSet();
}

bool CallRunner::ShouldRetry(const AnyResponse& response, bool isAuthTokenExpired) const {
    if (response.IsSuccess() || _retryCount >= _settings.MaxRetryCount) return false;
    return isAuthTokenExpired || response.ResponseCode == HttpStatus::INTERNAL_SERVER_ERROR ||
           response.ResponseCode == HttpStatus::SERVICE_UNAVAILABLE;
}

int CallRunner::GetRetryDelay() const {
    // The random share is multiplied too: retry 2 with base 1000 and a draw of 100 waits 4 * 1100
    // = 4400 ms.
    return _retryCount * _retryCount * (_settings.RetryBaseDelay + Random::Range(0, _settings.RetryRandomMaxDelay));
}

}  // namespace Velquor
