#pragma once

// Collapses a burst of calls, such as typing, into one. Main thread; the interval is real time.
//
//   DebounceDispatcher<> _search{800};                    a member, so that the work ends with its holder
//   _search.Debounce([this] { Reload(); });

#include "engine/Engine.h"

namespace Velquor {

template <class T = void>
class DebounceDispatcher : public Lifetime {
public:
    explicit DebounceDispatcher(int intervalMilliseconds) : _interval(intervalMilliseconds) {}

    /// The latest work of a burst runs once a whole interval has passed without a call, and all of that burst's callers
    /// get its task. A call that comes while work is running begins a new burst, whose interval starts afterwards.
    Task<T> DebounceAsync(std::function<Task<T>()> work) {
        _quietTime = RealMilliseconds(_interval);
        if (!std::exchange(_work, std::move(work))) _burst = RunBurst();
        return _burst;
    }

    void Debounce(std::function<void()> action)
        requires std::is_void_v<T>
    {
        DebounceAsync([action = std::move(action)] {
            Guarded(action);
            return Task<>();
        });
    }

private:
    Task<T> RunBurst() {
        if (_isWorking) {
            co_await Until([this] { return !_isWorking; });
            _quietTime = RealMilliseconds(_interval);
        }
        while (!_quietTime.IsDone()) co_await _quietTime;

        _isWorking = true;
        const ScopeGuard finish([self = Ref(this)] {
            if (self) self->_isWorking = false;
        });
        const std::function<Task<T>()> work = std::exchange(_work, {});
        co_return co_await work();
    }

    int _interval;
    /// Set while a burst waits.
    std::function<Task<T>()> _work;
    Task<> _quietTime;
    Task<T> _burst;
    bool _isWorking = false;
};

}  // namespace Velquor
