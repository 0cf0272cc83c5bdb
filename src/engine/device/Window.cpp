/*
 * Opens one SDL window, visible or hidden, with an OpenGL ES 3 context, and turns SDL's events
 * into `WindowEvent`s. The constructor registers the window in `current` as its last step, and a
 * failure after SDL's video has started goes through Fail, which undoes what was built. PollEvents
 * drains SDL's queue through the Translate overloads, which drop what the engine has no event for.
 * Sizes and positions leave here in pixels, though SDL counts the window in points.
 */
#include "engine/device/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace Velquor {
namespace {

using Kind = WindowEvent::Kind;

/// Leaves room for the title bar and for panels.
constexpr float MAX_DISPLAY_SHARE = 0.92f;
constexpr int DEFAULT_REFRESH_RATE = 60;
constexpr int HIDDEN_WINDOW_SIZE = 16;
constexpr const char* NO_DISPLAY = "Cannot open a window: no display is available.";

// Does not own the window. It is set once construction has succeeded and cleared first in the
// destructor.
Window* current = nullptr;

/// Asked before the window system starts, because probing for a display that is not there prints errors of its own.
bool IsDisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

// Needs SDL's video to be running: before that the driver's name is null, from which no
// string_view may be built.
bool HasRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// The factor is at most 1, and the share limits the height only. For 540 x 960 on a usable 1366 x
// 728, the height may be 669.76, so the factor is about 0.698 and the window becomes 376 x 669.
float ScaleToFitDisplay(int width, int height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    if (width <= usable.w && height <= usable.h * MAX_DISPLAY_SHARE) return 1;
    return std::min(static_cast<float>(usable.w) / width, usable.h * MAX_DISPLAY_SHARE / height);
}

// SDL reads these attributes when it creates the window and the context, so this must run before
// both.
void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The world is drawn into targets of its own, which have their depth; the window only takes the finished
    // picture and the interface over it, which test no depth, and a depth buffer there would grow with the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

std::string KeyName(const SDL_Keysym& key) {
    // Layouts without Latin letters still give their shortcuts by position.
    const bool named = key.sym < 0x80 || (key.sym & SDLK_SCANCODE_MASK);
    // The Cyrillic letter on the A key has the code 0x444 and no scancode bit, so it is named "A"
    // by its position. Arrows and modifiers carry the bit and keep their own names.
    std::string name = named ? SDL_GetKeyName(key.sym) : SDL_GetScancodeName(key.scancode);
    std::erase(name, ' ');
    return name;
}

// SDL counts left, middle, right from 1, so the index cannot be had by subtracting. A press of a
// further button yields no event.
std::optional<int> ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
        // SDL sends this for a resize by the user and by the program alike; its RESIZED event
        // follows only for some of them and would report the same change twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{.kind = Kind::Resized};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{.kind = Kind::Focus, .on = true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{.kind = Kind::Focus, .on = false};
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{.kind = Kind::Minimized, .on = true};
        // A minimised window can come back maximised without being restored first, so both end the
        // minimised state.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent{.kind = Kind::Minimized, .on = false};
        // A request to close this window ends here too: the quit comes from the separate SDL_QUIT.
        default: return std::nullopt;
    }
}

/// The window system counts points from the top left; we count pixels from the bottom left.
struct PointMapping {
    // Above 1 on a high-density display, where one point covers several pixels.
    float pixelsPerPoint;
    float height;

    WindowEvent At(Kind kind, int x, int y) const {
        // With 2 pixels per point and a height of 1920, the point (10, 100) becomes the pixel (20,
        // 1720).
        return {.kind = kind, .x = x * pixelsPerPoint, .y = height - y * pixelsPerPoint};
    }
};

std::optional<WindowEvent> Translate(const SDL_MouseButtonEvent& event, const PointMapping& mapping) {
    const auto button = ButtonIndex(event.button);
    if (!button) return std::nullopt;
    WindowEvent result = mapping.At(Kind::MouseButton, event.x, event.y);
    result.button = *button;
    result.on = event.state == SDL_PRESSED;
    result.clicks = std::max<int>(event.clicks, 1);
    return result;
}

WindowEvent Translate(const SDL_MouseWheelEvent& event) {
    // A "natural" wheel reports its notches the other way round.
    const float sign = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
    // The precise values keep the fractions of a notch that touchpads send.
    return {.kind = WindowEvent::Kind::Wheel, .x = sign * event.preciseX, .y = sign * event.preciseY};
}

std::optional<WindowEvent> Translate(const SDL_Event& event, const PointMapping& mapping) {
    switch (event.type) {
        case SDL_QUIT: return WindowEvent{.kind = Kind::Quit};
        case SDL_WINDOWEVENT: return Translate(event.window);
        case SDL_MOUSEMOTION: return mapping.At(Kind::MouseMoved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Translate(event.button, mapping);
        case SDL_MOUSEWHEEL: return Translate(event.wheel);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The repeats of a held key are SDL_KEYDOWN events as well, so they pass as further
            // presses.
            return WindowEvent{.kind = Kind::Key, .on = event.type == SDL_KEYDOWN, .text = KeyName(event.key.keysym)};
        case SDL_TEXTINPUT: return WindowEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_TEXTEDITING: return WindowEvent{.kind = Kind::Composition, .text = event.edit.text};
        default: return std::nullopt;
    }
}

}  // namespace

Window::Window(const Options& options) {
    if (current) throw std::logic_error("A window is already open");
    if (!options.offscreen && !IsDisplayNamed()) throw WindowError(NO_DISPLAY);

    _readsEvents = !options.offscreen || options.readsEvents;
    // The override priority is needed because an SDL_VIDEODRIVER in the environment would beat a
    // normal hint.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Where nobody reads the window's events, signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, _readsEvents ? "0" : "1");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The hints above must be set by now, as SDL reads the driver and signal hints while it
    // starts. A failed start has nothing to shut down, so this throws without Fail.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(NO_DISPLAY);
    // SDL_VIDEODRIVER=dummy passes the first check, but would give a visible window that nobody
    // can see.
    if (!options.offscreen && !HasRealDisplay()) Fail(NO_DISPLAY);

    RequestGles3();
    const float scale = options.offscreen ? 1 : ScaleToFitDisplay(options.width, options.height);
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // The scaled size is cut to whole points, and the lower bound keeps a tiny size from becoming
    // 0.
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, static_cast<int>(options.width * scale)),
                               std::max(1, static_cast<int>(options.height * scale)), SDL_WINDOW_OPENGL | flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // Without a window the context stays null, so this one test catches both failures. The message
    // is put together before Fail closes anything, while SDL's error is still that of the failed
    // call.
    if (!_context) Fail(std::string("Cannot open a window: OpenGL ES 3 is not available (") + SDL_GetError() + ").");

    // Swaps wait for the display's refresh. This acts on the current context, so it has to follow
    // the context's creation.
    SDL_GL_SetSwapInterval(1);
    // SDL may switch text input on by itself when video starts; here it stays off until
    // SetTextInput asks for it.
    SDL_StopTextInput();
    current = this;
}

Window::~Window() {
    current = nullptr;
    Close();
}

// A constructor that throws gets no destructor call, so what it has opened so far must be closed
// here.
void Window::Fail(const std::string& problem) {
    Close();
    throw WindowError(problem);
}

// Also runs on a half-built window, hence the null checks. The context goes before its window, and
// both before the video subsystem, whose one successful start this balances.
void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::Current() {
    return current;
}

// Whether signals become events is settled when the window opens, so an open window cannot be
// switched over later. A visible window meets either request.
void Window::EnsureContext(bool readsEvents) {
    if (current && readsEvents && !current->_readsEvents) {
        throw std::logic_error("A hidden window whose events nobody reads is open already");
    }
    // Never closed: the graphics driver's own exit handlers may run before ours.
    if (!current) {
        // The pointer is not lost: the constructor stores it in `current`.
        new Window(
            {.width = HIDDEN_WINDOW_SIZE, .height = HIDDEN_WINDOW_SIZE, .offscreen = true, .readsEvents = readsEvents});
    }
}

// Asks for the drawable's size, not the window's, which is in points. The result is at least 1, so
// it can be a divisor.
int Window::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(_window, &width, nullptr);
    return std::max(width, 1);
}

int Window::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(_window, nullptr, &height);
    return std::max(height, 1);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    // A failed display lookup gives a negative index, for which the mode query fails too, so both
    // end in the default rate. SDL reports an unknown rate as 0.
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0;
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : DEFAULT_REFRESH_RATE;
}

void* Window::FindGlFunction(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

std::string Window::GpuName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    // The name is null when no context is current, and a string must not be built from null.
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::vector<WindowEvent> Window::PollEvents() {
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        int widthInPoints = 0;
        SDL_GetWindowSize(_window, &widthInPoints, nullptr);
        // Worked out anew for each event, since a resize in the same batch changes the scale and
        // the height. A window 540 points and 1080 pixels wide gives 2.
        const PointMapping mapping{static_cast<float>(Width()) / std::max(widthInPoints, 1),
                                   static_cast<float>(Height())};
        if (auto translated = Translate(event, mapping)) events.push_back(std::move(*translated));
    }
    return events;
}

void Window::PostClose() {
    // As on X11 when the window manager sends its request to delete the window: the window's close, and as it is the
    // program's last window, the program's quit.
    SDL_Event close{};
    close.window = {.type = SDL_WINDOWEVENT, .windowID = SDL_GetWindowID(_window), .event = SDL_WINDOWEVENT_CLOSE};
    SDL_Event quit{};
    quit.quit.type = SDL_QUIT;
    // Only a negative result is a failure; 0 means that an event filter took the event.
    if (SDL_PushEvent(&close) < 0 || SDL_PushEvent(&quit) < 0) {
        throw std::runtime_error(std::string("Cannot post the window's close: ") + SDL_GetError());
    }
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}

void Window::SetTextInput(bool on) {
    // SDL's own state is asked, so there is no second flag to keep in step, and a repeated request
    // does nothing.
    if (on == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::SetTextInputArea(int x, int y, int width, int height) {
    SDL_Rect area{x, Height() - y - height, width, height};
    SDL_SetTextInputRect(&area);
}

}  // namespace Velquor
