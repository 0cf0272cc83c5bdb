#pragma once

#include <unistd.h>

#include <atomic>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <cstdint>
#include <fstream>

#include "server/Heaps.h"
#include "server/http/Budget.h"

namespace Velquor::Server::Listening {

/// How often the server looks whether it has fallen idle.
constexpr auto IDLE_CHECK = std::chrono::seconds(1);

/// Watches the endpoints at work so that, once the server has been idle for a while after work that made it grow by
/// more than `TRIM_AFTER`, the heaps give what is free back to the system. Work of any kind may leave what it freed
/// in the heaps, and a trim is best made when no request waits for it.
class Activity {
public:
    explicit Activity(asio::thread_pool& workers) : _workers(workers) {}

    void Begin() {
        _working.fetch_add(1);
        _begun.fetch_add(1);
    }
    void End() { _working.fetch_sub(1); }

    /// Called once each `IDLE_CHECK`, always from the same thread: the server is idle when nothing is at work and
    /// nothing has begun since the call before.
    void Check() {
        const uint64_t begun = _begun.load();
        const bool isIdle = _working.load() == 0 && begun == _begunBefore;
        _begunBefore = begun;
        if (!isIdle || begun == _begunAtLastCheck) return;
        _begunAtLastCheck = begun;
        const uint64_t resident = ResidentBytes();
        uint64_t least = _least.load();
        if (resident < least) _least = least = resident;
        if (resident <= least + TRIM_AFTER) return;
        asio::post(_workers, [this] {
            Heaps::HandFreedMemoryBack();
            _least = ResidentBytes();
        });
    }

private:
    static uint64_t ResidentBytes() {
        std::ifstream statm("/proc/self/statm");
        uint64_t size = 0;
        uint64_t resident = 0;
        statm >> size >> resident;
        return resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    }

    asio::thread_pool& _workers;
    std::atomic<int> _working = 0;
    std::atomic<uint64_t> _begun = 0;
    uint64_t _begunBefore = 0;
    /// Work that came since is what a trim would give back.
    uint64_t _begunAtLastCheck = 0;
    /// The least that the server has held since it last trimmed its heap.
    std::atomic<uint64_t> _least = ResidentBytes();
};

}  // namespace Velquor::Server::Listening
