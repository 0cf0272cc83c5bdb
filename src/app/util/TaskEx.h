#pragma once

// Polling waits in real time, on the main thread. Periods are milliseconds. A condition is tested first inside the
// call, and never again once its wait has ended or nobody holds the task.

#include "engine/Engine.h"

namespace Velquor::TaskEx {

constexpr int DEFAULT_FREQUENCY = 25;
constexpr int NO_TIMEOUT = -1;

struct Timeout : std::runtime_error {
    Timeout() : std::runtime_error("The operation has timed out") {}
};

/// Both fail with `Timeout` when the time runs out.
Task<> WaitUntil(std::function<bool()> condition, int frequency = DEFAULT_FREQUENCY, int timeout = NO_TIMEOUT);
Task<> WaitWhile(std::function<bool()> condition, int frequency = DEFAULT_FREQUENCY, int timeout = NO_TIMEOUT);

}  // namespace Velquor::TaskEx
