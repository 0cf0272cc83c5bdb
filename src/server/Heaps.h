#pragma once

#include <cstddef>

namespace Velquor::Server::Heaps {

/// Whether the allocator in use keeps a cache of freed blocks for each thread, as the one the server is linked with
/// does, rather than the C library's heaps (as under a sanitiser, which brings an allocator of its own).
bool AreCachedPerThread();

/// At most `heaps` of the C library's heaps, and blocks of `separateBlock` bytes or more mapped on their own. The
/// allocator that caches per thread has settings of its own, and these are left alone.
void SetUp(int heaps, size_t separateBlock);

/// Gives the memory that the allocator holds free back to the system, whichever allocator it is.
void HandFreedMemoryBack();

}  // namespace Velquor::Server::Heaps
