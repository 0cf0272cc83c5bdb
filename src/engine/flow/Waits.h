#pragma once

// Waits for flows. Each is a task that starts when it is made and never ends in that same frame, `EndOfFrame` apart.
// A wait lasts only while someone holds or awaits it, so a condition is not tested after its flow has ended. A
// cancelled wait throws `Cancelled` when the waits are next looked at.

#include <functional>

#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"

namespace Velquor {

Task<> NextFrame(CancellationToken token = {});
Task<> Frames(int count, CancellationToken token = {});
/// After this frame's layout and drawing.
Task<> EndOfFrame();
/// Game time: it follows the time scale and stands still at 0.
Task<> Seconds(float seconds, CancellationToken token = {});
Task<> RealSeconds(float seconds, CancellationToken token = {});
Task<> RealMilliseconds(int milliseconds, CancellationToken token = {});
/// Tests the condition once a frame, from the next frame on.
Task<> Until(std::function<bool()> condition, CancellationToken token = {});

/// The task's outcome, but no sooner than after some game time, so that a loading indicator does not flicker.
template <class T>
Task<T> WithMinimumDelay(Task<T> task, float seconds) {
    co_await WhenAll(task, Seconds(seconds));
    co_return co_await task;
}

/// The frame loop's side.
namespace Waits {
void RunDue();
void RunEndOfFrame();
}  // namespace Waits

}  // namespace Velquor
