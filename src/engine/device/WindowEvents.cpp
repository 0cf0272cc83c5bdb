/*
 * Hands the window's events on to the input, the frame loop and the device, and decides how long
 * frames continue after a quit. Apply drains the queue in order, so input arrives in the sequence
 * in which it happened. A quit is only requested here; GoesOn then lets waiting input finish.
 */
#include "engine/device/WindowEvents.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Window.h"
#include "engine/input/Input.h"

namespace Velquor {

WindowEvents::WindowEvents(Window& window) : _window(window) {}

void WindowEvents::ReportSize() {
    Device::SetScreenSize({_window.Width(), _window.Height()});
}

void WindowEvents::Apply() {
    for (const WindowEvent& event : _window.PollEvents()) {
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
                // The pointer moves first, so that the click lands at its own position even
                // without a motion event before it.
                Input::Inject::MouseMove({event.x, event.y});
                // The qualified name is needed because `using enum` makes the plain one mean the
                // event kind.
                Input::Inject::Button(static_cast<Velquor::MouseButton>(event.button), event.on, event.clicks);
                break;
            case Wheel: Input::Inject::Wheel(Vec2(event.x, event.y)); break;
            case Key: Input::Inject::Key(event.text, event.on); break;
            case Text: Input::Inject::Text(event.text); break;
            case Composition: Input::Inject::Composition(event.text); break;
        }
    }
}

bool Closing::GoesOn() {
    if (!FrameLoop::IsQuitRequested()) return true;
    // Counted once, at the first check after the quit, so input that arrives later cannot extend
    // the limit. With 3 waiting, at most three more frames run.
    if (!_framesLeft) _framesLeft = Input::PendingInputCount();
    return Input::PendingInputCount() > 0 && (*_framesLeft)-- > 0;
}

}  // namespace Velquor
