/*
 * Keeps the pending waits of flows and ends them from the frame loop. Each wait is a task state
 * with a first frame, an optional condition and a cancellation token, and the lists refer to it
 * weakly. A run over a list looks at the waits in order of creation, resumes their flows on the
 * spot and then removes what has settled or lost its holders.
 */
#include "engine/flow/Waits.h"

#include "engine/flow/Clock.h"

namespace Velquor {
namespace {

// A duration given as a float lies a little off the sum of frame times that it means.
constexpr double TIME_TOLERANCE = 1e-6;

struct Wait : TaskState {
    int64_t firstFrame;
    std::function<bool()> isOver;
    CancellationToken token;
};

using WaitList = std::vector<std::weak_ptr<Wait>>;

WaitList waits;
WaitList endOfFrameWaits;

Task<> Begin(WaitList& list, int frames, std::function<bool()> isOver, CancellationToken token) {
    const auto wait = std::make_shared<Wait>();
    // Three frames asked for in frame 10 make the wait due from frame 13 on.
    wait->firstFrame = Clock::Frame() + frames;
    wait->isOver = std::move(isOver);
    wait->token = std::move(token);
    list.push_back(wait);
    return Task<>(wait);
}

void Look(Wait& wait) {
    try {
        wait.token.ThrowIfCancelled();
        // The frame is compared first, so the condition is not called early. If it throws, the
        // wait fails with that exception.
        if (Clock::Frame() < wait.firstFrame || (wait.isOver && !wait.isOver())) return;
    } catch (...) {
        return wait.Fail(std::current_exception());
    }
    wait.Complete();
}

void Run(WaitList& list) {
    // Resumed flows add to the list, and those waits are not due yet.
    const size_t count = list.size();
    // Goes by index, because a resumed flow may add a wait and make the vector reallocate.
    for (size_t index = 0; index < count; ++index) {
        const auto wait = list[index].lock();
        if (wait && wait->Status() == TaskStatus::Pending) Look(*wait);
        if (wait && wait->Status() != TaskStatus::Pending) list[index].reset();
    }
    std::erase_if(list, [](const auto& wait) { return wait.expired(); });
}

Task<> WaitOn(double (*clock)(), double seconds, CancellationToken token) {
    // Half a second from 2.0 ends at 2.499999, so a clock that sums to just under 2.5 does not
    // cost another frame.
    const double end = clock() + seconds - TIME_TOLERANCE;
    return Until([clock, end] { return clock() >= end; }, std::move(token));
}

}  // namespace

Task<> NextFrame(CancellationToken token) {
    return Frames(1, std::move(token));
}

Task<> Frames(int count, CancellationToken token) {
    return Begin(waits, std::max(count, 1), nullptr, std::move(token));
}

Task<> EndOfFrame() {
    // With 0 frames it is due at the next end-of-frame run, even in the current frame.
    return Begin(endOfFrameWaits, 0, nullptr, {});
}

Task<> Seconds(float seconds, CancellationToken token) {
    return WaitOn(Clock::Time, seconds, std::move(token));
}

Task<> RealSeconds(float seconds, CancellationToken token) {
    return WaitOn(Clock::RealTime, seconds, std::move(token));
}

Task<> RealMilliseconds(int milliseconds, CancellationToken token) {
    return WaitOn(Clock::RealTime, milliseconds / 1000.0, std::move(token));
}

Task<> Until(std::function<bool()> condition, CancellationToken token) {
    return Begin(waits, 1, std::move(condition), std::move(token));
}

void Waits::RunDue() {
    Run(waits);
}

void Waits::RunEndOfFrame() {
    Run(endOfFrameWaits);
}

}  // namespace Velquor
