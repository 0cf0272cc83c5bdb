#pragma once

#include "backend/CallRunner.h"

namespace Velquor {

/// A backend call whose reply is a `T`. Nothing is sent until it is started. Copies name the same call.
template <class T>
class [[nodiscard]] NetworkCall {
public:
    using Settings = CallRunner::Settings;

    /// A successful attempt must carry a `T`.
    explicit NetworkCall(Settings settings) : _runner(std::make_shared<CallRunner>(std::move(settings))) {}

    /// The call runs to its end, with retries and error notice, also when the task is dropped or its waiter is gone.
    Task<Response<T>> Start() const { return RestoreType(CallRunner::Run(_runner)); }

    const std::string& GetUuid() const { return _runner->GetUuid(); }
    bool IsRetrying() const { return _runner->IsRetrying(); }
    /// For listening to the call's events.
    CallRunner& Runner() const { return *_runner; }

private:
    static Task<Response<T>> RestoreType(Task<AnyResponse> run) {
        const AnyResponse response = co_await run;
        co_return Response<T>{response, response.Body ? std::move(*static_cast<T*>(response.Body.get())) : T{}};
    }

    std::shared_ptr<CallRunner> _runner;
};

}  // namespace Velquor
