/*
 * Drives the frame loop by hand, with each frame moving the manual clock on by the same step.
 * `RunFor` and `RunUntil` both come down to `RunFrames`, which decides before each frame whether
 * to wait for outside work, give it a short slice, or keep to real time.
 */
#include "support/ManualEngine.h"

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"

namespace Velquor {
namespace {

constexpr double LONGEST_OUTSIDE_WORK_SECONDS = 90;
// Lets other threads get on while frames do not wait for them.
constexpr double OUTSIDE_WORK_SLICE_SECONDS = 0.002;
constexpr std::chrono::nanoseconds FRAME_DURATION(static_cast<int64_t>(ManualEngine::FRAME_SECONDS * 1e9));

}  // namespace

ManualEngine::ManualEngine() {
    AssetFiles::AddFolder(TestsFolder() / "assets");
    // The manual clock has to be in place before `SetCalendar`, which takes the clock's present
    // reading as its start.
    Clock::UseManualSource();
    Random::Seed(1);
    SetCalendar(DEFAULT_START_UNIX_SECONDS);
    FrameLoop::Start();
}

ManualEngine::~ManualEngine() {
    EndLifetime();
    FrameLoop::Shutdown();
}

std::filesystem::path ManualEngine::TestsFolder() {
    return AssetFiles::ProgramFolder().parent_path() / "share/velquor-tests";
}

void ManualEngine::SetCalendar(int64_t unixSeconds, int utcOffsetSeconds) {
    // Set to 1,747,224,000 seconds, the calendar reads 1,747,224,001,500 milliseconds after 1.5
    // seconds of frames.
    WallClock::SetSource([unixSeconds, utcOffsetSeconds, start = Clock::RealTime()] {
        return WallClock::Reading{unixSeconds * 1000 + std::llround((Clock::RealTime() - start) * 1000),
                                  utcOffsetSeconds};
    });
}

void ManualEngine::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (keepsRealTime || IsOutsideWorkLate()) {
            std::this_thread::sleep_until(_nextFrame);
            // After a slow frame the schedule starts again from now, so the lost time is not made
            // up by a burst of frames.
            _nextFrame = std::max(_nextFrame + FRAME_DURATION, std::chrono::steady_clock::now());
        } else if (!waitsForOutsideWork) {
            // The result does not matter here: the frame runs even if work is still under way.
            OutsideWork::WaitUntilDone(OUTSIDE_WORK_SLICE_SECONDS);
        } else if (!WaitForOutsideWork()) {
            throw std::runtime_error("A transfer or a worker did not end");
        }
        Clock::Advance(FRAME_SECONDS);
        FrameLoop::Step();
    }
}

bool ManualEngine::WaitForOutsideWork() const {
    if (!isOutsideWorkLate) return OutsideWork::WaitUntilDone(LONGEST_OUTSIDE_WORK_SECONDS);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(LONGEST_OUTSIDE_WORK_SECONDS);
    while (!OutsideWork::WaitUntilDone(OUTSIDE_WORK_SLICE_SECONDS)) {
        // Short slices let the callback be asked again and again. Once it answers true, the wait
        // counts as a success and the frame goes on; at the time limit it fails.
        if (isOutsideWorkLate() || std::chrono::steady_clock::now() >= end) return isOutsideWorkLate();
    }
    return true;
}

void ManualEngine::RunFor(double seconds) {
    // The small allowance keeps a rounding error from adding a frame: 0.1 seconds gives 6 frames,
    // and 0.11 gives 7.
    RunFrames(static_cast<int>(std::ceil(seconds / FRAME_SECONDS - 1e-4)));
}

bool ManualEngine::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The limit is in the clock's time, not in time spent. The condition is checked before the
    // first frame and again after the last.
    const double end = Clock::RealTime() + timeoutSeconds;
    while (!condition()) {
        if (Clock::RealTime() >= end) return false;
        RunFrames();
    }
    return true;
}

}  // namespace Velquor
