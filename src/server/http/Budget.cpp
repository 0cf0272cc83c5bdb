#include "server/http/Budget.h"

#include <malloc.h>

#include <boost/asio/post.hpp>

namespace Velquor::Server::Listening {

void Budget::Give(uint64_t bytes) {
    const uint64_t left = _used.fetch_sub(bytes) - bytes;
    if (left < TRIM_BELOW && _peak.load() > TRIM_AFTER && _peak.exchange(left) > TRIM_AFTER) {
        // Freed blocks otherwise stay with the heap, so that after a burst the server would keep its size for good.
        asio::post(_workers, [] { malloc_trim(0); });
    }
}

}  // namespace Velquor::Server::Listening
