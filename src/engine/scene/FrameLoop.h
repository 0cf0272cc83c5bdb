#pragma once

// One frame of the engine. It needs no window and no sound card: the modules that use those hook themselves in.

#include <functional>

#include "engine/core/Log.h"
#include "engine/flow/Event.h"

namespace Velquor {

/// Where a module can hook in. The comments give what the loop itself does in between.
enum class FramePhase {
    // The clocks advance.
    Input,
    // Posted actions and log entries; a released scene load.
    Pointer,
    // First-frame callbacks. Then for each fixed step: `FixedStep` callbacks and
    Physics,
    // `Update` callbacks, tweens, waits, first-frame callbacks again.
    Animation,
    // `LateUpdate` callbacks.
    Constraints,
    Audio,
    Layout,
    Draw,
    // End-of-frame waits, destruction.

    /// Not part of a frame: after the scene is gone, before the workers stop and the templates are dropped.
    Shutdown,
};

/// Runs a callback in every frame. Define one at namespace scope in the module's .cpp. Lower orders run first.
struct FrameHook {
    FrameHook(FramePhase phase, std::function<void()> callback, int order = 0);
};

namespace FrameLoop {

/// Every log entry since `Start`, on the main thread, at the start of the next frame.
inline Event<LogEntry> OnLog;

void Start();
void Step();
/// Tells the components, destroys every object and ends every flow, tween and worker.
void Shutdown();
/// Raises `OnLog` for the entries written so far, without waiting for the next frame.
void RaiseLog();

/// The program starts focused. A change reaches the components at once; anything else is ignored.
void SetFocused(bool focused);
bool IsFocused();
/// While this is set, losing the focus is not passed on.
void IgnoreFocusChanges(bool ignore);
void SetPaused(bool paused);

/// Asks whoever calls `Step` to stop.
void RequestQuit();
bool IsQuitRequested();

}  // namespace FrameLoop
}  // namespace Velquor
