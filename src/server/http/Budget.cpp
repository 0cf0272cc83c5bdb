#include "server/http/Budget.h"

#include <boost/asio/post.hpp>

#include "server/Heaps.h"

namespace Velquor::Server::Listening {

void Budget::Give(uint64_t bytes) {
    const uint64_t left = _used.fetch_sub(bytes) - bytes;
    if (left < TRIM_BELOW && _peak.load() > TRIM_AFTER && _peak.exchange(left) > TRIM_AFTER) {
        // Freed blocks otherwise stay with the heap, so that after a burst the server would keep its size for good.
        asio::post(_workers, [] { Heaps::HandFreedMemoryBack(); });
    }
}

}  // namespace Velquor::Server::Listening
