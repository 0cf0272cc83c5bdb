#include "app/util/TaskEx.h"

namespace Velquor::TaskEx {
namespace {

constexpr double SECONDS_PER_MILLISECOND = 0.001;

}  // namespace

Task<> WaitUntil(std::function<bool()> condition, int frequency, int timeout) {
    if (condition()) return {};
    const double period = frequency * SECONDS_PER_MILLISECOND;
    const double start = Clock::RealTime();
    // A wait and not a flow of its own, so that it ends with whoever awaits it.
    return Until([=, nextPoll = start + period]() mutable {
        const double now = Clock::RealTime();
        if (timeout != NO_TIMEOUT && now - start >= timeout * SECONDS_PER_MILLISECOND) throw Timeout();
        if (now < nextPoll) return false;
        nextPoll = now + period;
        return condition();
    });
}

Task<> WaitWhile(std::function<bool()> condition, int frequency, int timeout) {
    return WaitUntil(std::not_fn(std::move(condition)), frequency, timeout);
}

}  // namespace Velquor::TaskEx
