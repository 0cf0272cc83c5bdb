#pragma once

// The thread on which all transfers run. Components use `Http`, which brings the results to the main thread.

#include <functional>
#include <memory>

#include "engine/net/HttpRequest.h"

namespace Velquor {

/// Follows one transfer. Every call comes on the transport's thread and must not block.
class TransferListener {
public:
    virtual ~TransferListener() = default;

    /// Comes before the first data, when the server announces a length.
    virtual void OnContentLength(int64_t length) = 0;
    virtual void OnData(std::string_view bytes) = 0;
    /// The last call. The result has no body.
    virtual void OnEnd(HttpResult result) = 0;
    /// True ends the transfer with an error.
    virtual bool WantsAbort() const = 0;
};

namespace HttpTransport {

void Start(HttpRequest request, std::shared_ptr<TransferListener> listener);
/// Has the transport ask its listeners at once whether they want to abort.
void Wake();

}  // namespace HttpTransport
}  // namespace Velquor
