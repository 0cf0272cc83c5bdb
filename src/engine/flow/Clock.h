#pragma once

// The engine's clocks, in seconds. All derive from one monotonic source, which is the system's or a manual one.
// Calendar time is in engine/core/WallClock.h.

#include <cstdint>

namespace Velquor::Clock {

constexpr float FIXED_STEP = 0.02f;

/// Game time at the start of this frame.
double Time();
/// Game time since the previous frame, or `FIXED_STEP` inside a fixed step. A long stall counts as a third of a second.
float DeltaTime();
double UnscaledTime();
float UnscaledDeltaTime();
/// The monotonic source itself, which also runs within a frame. Never exactly 0. Safe on any thread.
double RealTime();
int64_t Frame();

float TimeScale();
/// At 0, scaled waits, scaled tweens and fixed steps halt. Takes effect from the next frame.
void SetTimeScale(float scale);

/// From now on the source moves only through `Advance`.
void UseManualSource();
void Advance(double seconds);

/// The frame loop's side.
void BeginFrame();
/// True for each fixed step that is due, then false.
bool NextFixedStep();

}  // namespace Velquor::Clock
