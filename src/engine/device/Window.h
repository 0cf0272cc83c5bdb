#pragma once

// The program's one window and its OpenGL ES 3 context. Main thread only.
//
// The main loop opens a visible window. Everything else that needs the GPU (pictures in tests, the driver) calls
// `Window::EnsureContext()`, which opens a hidden one that needs no display when there is no window yet.

#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;

namespace Velquor {

/// There is no display, or it offers no OpenGL ES 3. The text is one line meant for the user.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Something that happened to the window. Positions are pixels from the bottom left.
struct WindowEvent {
    enum class Kind { Quit, Resized, Focus, Minimized, MouseMoved, MouseButton, Wheel, Key, Text, Composition };

    Kind kind;
    float x = 0;       ///< For `Wheel`, the notches to the right.
    float y = 0;       ///< For `Wheel`, the notches away from the user.
    int button = 0;    ///< 0 primary, 1 secondary, 2 middle.
    int clicks = 1;    ///< For a press, its place in a quick row of presses: 2 for a double click.
    bool on = false;   ///< Pressed, focused or minimised.
    std::string text;  ///< Typed text, or a key's name such as "Space", "A" or "LeftShift".
};

class Window {
public:
    struct Options {
        std::string title;
        int width = 540;
        int height = 960;
        bool offscreen = false;
        /// For a hidden window: someone reads its events, so that a signal may become its close, as for a visible one.
        bool readsEvents = false;
    };

    /// A visible window keeps its proportions but shrinks to fit the display. Throws `WindowError`.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The open window, or null.
    static Window* Current();
    /// Makes sure that OpenGL can be called. Throws `WindowError`. A hidden window opened here turns SIGINT and SIGTERM
    /// into its close, as a visible one does, only when its events are to be read; else a signal ends the program.
    /// Throws `std::logic_error` when they are and a hidden window whose events nobody reads is open already.
    static void EnsureContext(bool readsEvents = false);
    /// An OpenGL function beyond OpenGL ES 3.0, which not every platform's library exports, or null.
    static void* FindGlFunction(const char* name);

    /// The size of the picture in pixels.
    int Width() const;
    int Height() const;
    int RefreshRate() const;
    std::string GpuName() const;

    std::vector<WindowEvent> PollEvents();
    /// Puts among the window's events the close that the window system gives when a window manager closes the window:
    /// for a window that no one can close by hand, such as a hidden one.
    void PostClose();
    void Swap();

    /// Turns text entry (input methods, the on-screen keyboard) on or off.
    void SetTextInput(bool on);
    /// Tells the input method where the caret is, in pixels from the bottom left.
    void SetTextInputArea(int x, int y, int width, int height);

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _readsEvents = true;
};

}  // namespace Velquor
