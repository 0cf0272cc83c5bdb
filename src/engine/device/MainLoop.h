#pragma once

#include <functional>
#include <string>

namespace Velquor {

/// Opens the window, starts the engine, calls `start` (which loads the first scene) and runs frames until the window
/// is closed or the app asks to quit. Apply the `AppOptions` first.
///
/// Returns the exit code. Without a display or OpenGL ES 3, or when `start` throws, that is 1, after one line on
/// standard error.
int RunMainLoop(const std::string& title, const std::function<void()>& start);

}  // namespace Velquor
