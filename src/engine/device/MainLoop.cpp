/*
 * Ties the window, its events, the engine's frame loop and drawing into one running program. The
 * constructor opens the window and passes what it knows to `Device` before the engine starts. Each
 * frame then applies events, steps the engine, presents and sleeps, and destruction shuts the
 * engine down first.
 */
#include "engine/device/MainLoop.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Presenter.h"
#include "engine/device/Window.h"
#include "engine/device/WindowEvents.h"

namespace Velquor {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int MINIMIZED_FRAME_RATE = 10;

std::string ReadClipboard() {
    // SDL allocates this text, so `SDL_free` must release it, after the return value has been
    // copied.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open a link: {}", SDL_GetError());
}

class MainLoop {
public:
    explicit MainLoop(const std::string& title)
        : _window({title, Device::GetScreenSize().width, Device::GetScreenSize().height}) {
        Device::SetGpuName(_window.GpuName());
        Device::SetRefreshRates({static_cast<double>(_window.RefreshRate())});
        Device::SetDesktopServices(
            {.readClipboard = ReadClipboard,
             .writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
             .openUrl = OpenUrl});
        _events.ReportSize();
        FrameLoop::Start();
    }

    ~MainLoop() {
        // Members are destroyed after this body, so the window still exists during the shutdown,
        // and the desktop services stay in place until it has finished.
        FrameLoop::Shutdown();
        Device::SetDesktopServices({});
    }

    void Run() {
        for (Closing closing; closing.GoesOn();) {
            const auto start = SteadyClock::now();
            _events.Apply();
            FrameLoop::Step();
            // Measured before presenting, so neither drawing nor the sleep counts.
            Device::Counters().mainThreadNanoseconds = std::chrono::nanoseconds(SteadyClock::now() - start).count();
            // The frames from a close on only apply what was typed before it: nobody sees them, nor waits for them.
            if (FrameLoop::IsQuitRequested()) continue;
            if (!_events.IsMinimized()) Presenter::Present();
            // Counts from the start of the frame, so work shortens the sleep, and a frame longer
            // than its period doesn't sleep at all.
            std::this_thread::sleep_until(start + FramePeriod());
        }
    }

private:
    /// A little short, so that where the display paces the swaps, the sleep never makes a frame miss its turn.
    std::chrono::microseconds FramePeriod() const {
        constexpr std::chrono::microseconds NEARLY_A_SECOND(980'000);
        if (_events.IsMinimized()) return NEARLY_A_SECOND / MINIMIZED_FRAME_RATE;
        // At 60 frames per second this gives 16333 microseconds rather than 16666. A target of 0
        // or below uses the window's rate, which also keeps a zero target out of the division.
        return NEARLY_A_SECOND / (Device::TargetFrameRate() > 0 ? Device::TargetFrameRate() : _window.RefreshRate());
    }

    Window _window;
    // Must stay below `_window`, since members are initialised in this order and this one takes
    // the window.
    WindowEvents _events{_window};
};

}  // namespace

int RunMainLoop(const std::string& title, const std::function<void()>& start) {
    try {
        // Built before `start` runs, so the engine is already up when the first scene loads. If
        // `start` throws, the loop is destroyed before the handler prints.
        MainLoop loop(title);
        start();
        loop.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Velquor
