#pragma once

#include <atomic>
#include <boost/asio/thread_pool.hpp>
#include <cstdint>
#include <utility>

#include "server/http/ConnectionLimits.h"

namespace Velquor::Server::Listening {

/// Once what is buffered has fallen below this after a burst that took more than `TRIM_AFTER`, the heap gives what
/// is free back to the system.
constexpr uint64_t TRIM_BELOW = 4 * MEGABYTE;
constexpr uint64_t TRIM_AFTER = 32 * MEGABYTE;

/// What the server's buffers hold between all connections.
class Budget {
public:
    explicit Budget(asio::thread_pool& workers) : _workers(workers) {}

    /// `held` is what the share that takes them holds with them: a small one may also draw on the reserve.
    bool Take(uint64_t bytes, uint64_t held) {
        const uint64_t limit =
            HttpListener::BUFFER_BUDGET + (held <= HttpListener::SMALL_BUFFER ? HttpListener::SMALL_BUFFER_RESERVE : 0);
        uint64_t used = _used.load();
        do {
            if (used + bytes > limit) return false;
        } while (!_used.compare_exchange_weak(used, used + bytes));
        uint64_t peak = _peak.load();
        while (used + bytes > peak && !_peak.compare_exchange_weak(peak, used + bytes)) {
        }
        return true;
    }

    void Give(uint64_t bytes);

private:
    asio::thread_pool& _workers;
    std::atomic<uint64_t> _used = 0;
    /// Since the heap was last trimmed.
    std::atomic<uint64_t> _peak = 0;
};

/// Some of the budget, held until it goes.
class Share {
public:
    /// One that `isSmall` may draw on the reserve whatever its size.
    explicit Share(Budget* budget = nullptr, bool isSmall = false) : _budget(budget), _isSmall(isSmall) {}
    Share(Share&& other) noexcept
        : _budget(other._budget), _bytes(std::exchange(other._bytes, 0)), _isSmall(other._isSmall) {}
    Share& operator=(Share&& other) noexcept {
        std::swap(_budget, other._budget);
        std::swap(_bytes, other._bytes);
        std::swap(_isSmall, other._isSmall);
        return *this;
    }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share() { Resize(0); }

    uint64_t Bytes() const { return _bytes; }

    /// False, and nothing changes, when the budget has no room for it.
    bool Resize(uint64_t bytes) {
        if (!_budget || bytes == _bytes) return true;
        if (bytes > _bytes && !_budget->Take(bytes - _bytes, _isSmall ? 0 : bytes)) return false;
        if (bytes < _bytes) _budget->Give(_bytes - bytes);
        _bytes = bytes;
        return true;
    }

private:
    Budget* _budget;
    uint64_t _bytes = 0;
    bool _isSmall;
};

}  // namespace Velquor::Server::Listening
