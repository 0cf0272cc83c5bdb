#include "engine/device/MainLoop.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Presenter.h"
#include "engine/device/Window.h"
#include "engine/input/Input.h"

namespace Velquor {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int MINIMIZED_FRAME_RATE = 10;

std::string ReadClipboard() {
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
        ReportSize();
        FrameLoop::Start();
    }

    ~MainLoop() {
        FrameLoop::Shutdown();
        Device::SetDesktopServices({});
    }

    void Run() {
        // Keys typed just before the window closed may still wait, as a frame applies one stroke of each key, and
        // more of them the slower the frames: the app ends once the frames after the close have applied all that
        // waited then. Each frame applies at least the first, so as many frames as waited are enough.
        std::optional<size_t> closingFrames;
        const auto isRunning = [&closingFrames] {
            if (!FrameLoop::IsQuitRequested()) return true;
            if (!closingFrames) closingFrames = Input::PendingInputCount();
            return Input::PendingInputCount() > 0 && (*closingFrames)-- > 0;
        };
        while (isRunning()) {
            const auto start = SteadyClock::now();
            for (const WindowEvent& event : _window.PollEvents()) Handle(event);
            FrameLoop::Step();
            Device::Counters().mainThreadNanoseconds = std::chrono::nanoseconds(SteadyClock::now() - start).count();
            if (!_isMinimized) Presenter::Present();
            std::this_thread::sleep_until(start + FramePeriod());
        }
    }

private:
    void ReportSize() { Device::SetScreenSize({_window.Width(), _window.Height()}); }

    /// A little short, so that where the display paces the swaps, the sleep never makes a frame miss its turn.
    std::chrono::microseconds FramePeriod() const {
        constexpr std::chrono::microseconds NEARLY_A_SECOND(980'000);
        if (_isMinimized) return NEARLY_A_SECOND / MINIMIZED_FRAME_RATE;
        return NEARLY_A_SECOND / (Device::TargetFrameRate() > 0 ? Device::TargetFrameRate() : _window.RefreshRate());
    }

    void Handle(const WindowEvent& event) {
        using enum WindowEvent::Kind;
        switch (event.kind) {
            case Quit: FrameLoop::RequestQuit(); break;
            case Resized: ReportSize(); break;
            case Focus: FrameLoop::SetFocused(event.on); break;
            case Minimized:
                _isMinimized = event.on;
                FrameLoop::SetPaused(event.on);
                break;
            case MouseMoved: Input::Inject::MouseMove({event.x, event.y}); break;
            case MouseButton:
                Input::Inject::MouseMove({event.x, event.y});
                Input::Inject::Button(static_cast<Velquor::MouseButton>(event.button), event.on, event.clicks);
                break;
            case Wheel: Input::Inject::Wheel(Vec2(event.x, event.y)); break;
            case Key: Input::Inject::Key(event.text, event.on); break;
            case Text: Input::Inject::Text(event.text); break;
            case Composition: Input::Inject::Composition(event.text); break;
        }
    }

    Window _window;
    bool _isMinimized = false;
};

}  // namespace

int RunMainLoop(const std::string& title, const std::function<void()>& start) {
    try {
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
