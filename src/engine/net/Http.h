#pragma once

// HTTP for the main thread. Transfers run elsewhere and never stall a frame.
//
//   const HttpResult result = co_await Http::Send({.url = address});
//   if (result.IsSuccess()) Show(result.body);
//
// A failure is a result, never an exception. A transfer runs to its end whether or not anyone waits for it; `Stop` on
// its task aborts it. It counts as `OutsideWork` until its result is posted.

#include <functional>

#include "engine/flow/Task.h"
#include "engine/net/HttpRequest.h"

namespace Velquor {

/// Takes a reply's body as it arrives, on the main thread, whatever its status.
struct HttpStreamHandler {
    /// Comes before the first chunk, when the server announces a length. Optional.
    std::function<void(int64_t)> onContentLength;
    /// False, or an exception, aborts the transfer.
    std::function<bool(std::string_view)> onChunk;
};

namespace Http {

Task<HttpResult> Send(HttpRequest request);

/// Completes after the last chunk. The transfer and its callbacks end with the owner.
Task<HttpResult> Stream(HttpRequest request, Lifetime& owner, HttpStreamHandler handler);

}  // namespace Http
}  // namespace Velquor
