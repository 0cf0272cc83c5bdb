#include "server/Heaps.h"

#include <malloc.h>

/// The control of the allocator that caches per thread: present only where it is the one in use.
extern "C" int mallctl(const char* name, void* oldValue, size_t* oldLength, void* newValue, size_t newLength)
    __attribute__((weak));

/// Read by the allocator that caches per thread as it starts. Pages freed for ten seconds would otherwise stay with
/// it, and then be marked only as free to take, which still counts in the server's size until the system is short of
/// memory: here they go back within a second, and at once. A block of a megabyte or more, such as a synthesis or its
/// reply, is kept apart and handed back as soon as it is freed, as it is in the C library's heaps: otherwise the
/// replies still being written, each in its own place, would keep what was freed around them for that second.
extern "C" {
const char* malloc_conf = "dirty_decay_ms:1000,muzzy_decay_ms:0,oversize_threshold:1048576";
}

namespace Velquor::Server::Heaps {
namespace {

/// Every arena at once, in the names of the allocator's controls.
constexpr const char* PURGE_EVERY_ARENA = "arena.4096.purge";

}  // namespace

bool AreCachedPerThread() {
    return mallctl != nullptr;
}

void SetUp(int heaps, size_t separateBlock) {
    if (AreCachedPerThread()) return;
    mallopt(M_ARENA_MAX, heaps);
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(separateBlock));
}

void HandFreedMemoryBack() {
    if (!AreCachedPerThread()) {
        malloc_trim(0);
        return;
    }
    // The calling thread's cache first, whose blocks a purge of the arenas does not reach.
    mallctl("thread.tcache.flush", nullptr, nullptr, nullptr, 0);
    mallctl(PURGE_EVERY_ARENA, nullptr, nullptr, nullptr, 0);
}

}  // namespace Velquor::Server::Heaps
