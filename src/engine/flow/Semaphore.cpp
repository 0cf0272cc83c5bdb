#include "engine/flow/Semaphore.h"

namespace Velquor {

Task<> Semaphore::Acquire() {
    if (!std::exchange(_isTaken, true)) return {};
    const auto turn = std::make_shared<TaskState>();
    _waiting.push_back(turn);
    return Task<>(turn);
}

void Semaphore::Release() {
    while (!_waiting.empty()) {
        // A flow that has ended no longer holds its turn.
        const auto turn = _waiting.front().lock();
        _waiting.pop_front();
        if (turn && turn->Status() == TaskStatus::Pending) return turn->Complete();
    }
    _isTaken = false;
}

}  // namespace Velquor
