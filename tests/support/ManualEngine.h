#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Runs the engine on a manual clock, for tests, benchmarks and the driver. It also finds the assets in tests/assets/.
class ManualEngine : public Owner {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    /// Noon UTC on Wednesday, 14 May 2025.
    static constexpr int64_t DEFAULT_START_UNIX_SECONDS = 1'747'224'000;

    ManualEngine();
    ~ManualEngine() override;

    /// The tests/ folder of the source tree.
    static std::filesystem::path TestsFolder();

    /// The calendar reads this now, and goes on with the manual clock.
    void SetCalendar(int64_t unixSeconds, int utcOffsetSeconds = 0);

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// Returns whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 60);

    /// While set, each frame first waits for transfers and workers, so that they take no time and every run is the
    /// same. Clear it to see what happens while a request is in flight.
    bool waitsForOutsideWork = true;
    /// While set, frames come no faster than on a display, and wait for nothing else.
    bool keepsRealTime = false;
    /// While this answers true, frames go on as if `keepsRealTime` were set, also in the midst of a wait for outside
    /// work: a late reply then takes the time that it takes.
    std::function<bool()> isOutsideWorkLate;

private:
    bool IsOutsideWorkLate() const { return isOutsideWorkLate && isOutsideWorkLate(); }
    bool WaitForOutsideWork() const;

    std::chrono::steady_clock::time_point _nextFrame;
};

}  // namespace Velquor
