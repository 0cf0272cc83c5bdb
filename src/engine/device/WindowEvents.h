#pragma once

// What the desktop tells the app through its window, handed on to the input and the frame loop. The main loop does it
// every frame; so does anyone else who plays the app in a window of its own. Main thread.

#include <cstddef>
#include <optional>

namespace Velquor {

class Window;

/// Pointer, wheel, keys and text go to the input; focus and minimising to the frame loop; a new size to the device;
/// the close, which a window manager, the window's own button or a signal gives, asks the frame loop to quit.
class WindowEvents {
public:
    explicit WindowEvents(Window& window);

    /// Hands on what came since the last call.
    void Apply();
    bool IsMinimized() const { return _isMinimized; }
    /// Gives the device the window's size.
    void ReportSize();

private:
    Window& _window;
    bool _isMinimized = false;
};

/// Tells, before each frame, whether the app goes on: until a quit is asked for, and then for as long as keys typed
/// just before it still wait. A frame applies one stroke of each key, and more of them wait the slower the frames, so
/// the frames after the quit go on until all that waited then is applied, and each applies at least the first: as
/// many frames as waited are enough.
class Closing {
public:
    bool GoesOn();

private:
    std::optional<size_t> _framesLeft;
};

}  // namespace Velquor
