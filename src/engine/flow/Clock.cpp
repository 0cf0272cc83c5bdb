/*
 * Derives game time, fixed steps and frame times from one source. BeginFrame samples the source
 * once, so the frame's times stay constant until the next call; NextFixedStep then lets fixed time
 * catch up with game time. Only the source's own state is atomic, because RealTime alone may be
 * called from other threads.
 */
#include "engine/flow/Clock.h"

#include <atomic>
#include <chrono>

namespace Velquor::Clock {
namespace {

constexpr double START_TIME = 0.001;
constexpr double LONGEST_FRAME = 1.0 / 3;

const auto systemStart = std::chrono::steady_clock::now();
std::atomic<bool> isManual = false;
std::atomic<double> manualTime = START_TIME;

int64_t frame = 0;
double frameStart = START_TIME;
double time = 0;
double fixedTime = 0;
float deltaTime = 0;
float unscaledDeltaTime = 0;
float timeScale = 1;
bool isInFixedStep = false;

}  // namespace

double Time() {
    return time;
}

float DeltaTime() {
    return isInFixedStep ? FIXED_STEP : deltaTime;
}

double UnscaledTime() {
    return frameStart;
}

float UnscaledDeltaTime() {
    return unscaledDeltaTime;
}

double RealTime() {
    if (isManual) return manualTime;
    return START_TIME + std::chrono::duration<double>(std::chrono::steady_clock::now() - systemStart).count();
}

int64_t Frame() {
    return frame;
}

float TimeScale() {
    return timeScale;
}

void SetTimeScale(float scale) {
    timeScale = std::max(scale, 0.f);
}

void UseManualSource() {
    // Continues from this frame's start, so the next frame lasts exactly what Advance adds. Set
    // before the flag, so that a thread which sees the flag reads this time.
    manualTime = frameStart;
    isManual = true;
}

void Advance(double seconds) {
    manualTime = manualTime + seconds;
}

void BeginFrame() {
    const double now = RealTime();
    const double elapsed = now - frameStart;
    // The cap comes before the scale: a stall of 2 s at scale 0.5 adds about 0.167 s of game time,
    // while the unscaled delta stays 2.
    const double scaled = std::min(elapsed, LONGEST_FRAME) * timeScale;
    ++frame;
    frameStart = now;
    time += scaled;
    deltaTime = static_cast<float>(scaled);
    unscaledDeltaTime = static_cast<float>(elapsed);
}

// With game time at 0.05 and fixed time at 0, two steps are due and the remaining 0.01 waits for a
// later frame. Call it until it returns false, or DeltaTime keeps returning the fixed step.
bool NextFixedStep() {
    isInFixedStep = fixedTime + FIXED_STEP <= time;
    if (isInFixedStep) fixedTime += FIXED_STEP;
    return isInFixedStep;
}

}  // namespace Velquor::Clock
