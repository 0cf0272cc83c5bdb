#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/Engine.h"

namespace Velquor {

/// Records the main thread's processor time in each frame while it exists, so that waiting for a server does not count.
class FrameTimes : public Lifetime {
public:
    FrameTimes() { Record(); }

    void Report(benchmark::State& state) {
        std::ranges::sort(_frames);
        state.counters["frames"] = static_cast<double>(_frames.size());
        state.counters["median_ms"] = _frames[_frames.size() / 2];
        state.counters["p99_ms"] = _frames[_frames.size() * 99 / 100];
        state.counters["max_ms"] = _frames.back();
        state.SetLabel("budget 2 ms at p99");
    }

private:
    static double ThreadMilliseconds() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    Task<> Record() {
        for (;;) {
            const double start = ThreadMilliseconds();
            co_await NextFrame();
            _frames.push_back(ThreadMilliseconds() - start);
        }
    }

    std::vector<double> _frames;
};

}  // namespace Velquor
