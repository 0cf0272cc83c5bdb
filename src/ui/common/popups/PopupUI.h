#pragma once

#include "engine/Engine.h"
#include "engine/input/BackStack.h"

namespace Velquor {

class Canvas;
class FadeUI;
class PointerClickEventHandler;

/// A modal panel over a dimmed background. It starts closed. Whoever owns it decides what a background click means, and
/// the back key, while it is the topmost layer, means the same.
class PopupUI : public Component {
public:
    Event<> OnBackgroundClicked;

    /// From the start of `Show` to the start of a hide.
    bool IsShown() const { return _isShown; }

    void Show();
    void Hide();
    /// For a panel that covers the background, which then goes at once.
    void HideFullScreen();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void HideForeground();

    Ref<FadeUI> backgroundFadeUI;
    Ref<FadeUI> foregroundFadeUI;
    Ref<PointerClickEventHandler> backgroundClickHandler;

    Ref<Canvas> _canvas;
    Tween _canvasSwitchOff;
    BackStack::Entry _backEntry;
    bool _isShown = false;
};

}  // namespace Velquor
