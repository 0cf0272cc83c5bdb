#pragma once

#include <deque>

#include "engine/flow/Task.h"

namespace Velquor {

/// Lets one flow in at a time, in the order of arrival. Release it from a `ScopeGuard`.
class Semaphore {
public:
    Task<> Acquire();
    void Release();
    /// 1 while it is free, else 0.
    int CurrentCount() const { return _isTaken ? 0 : 1; }

private:
    bool _isTaken = false;
    std::deque<std::weak_ptr<TaskState>> _waiting;
};

}  // namespace Velquor
