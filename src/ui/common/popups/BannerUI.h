#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class FadeUI;
class SwipeDetection;

/// What the three banners share: they fade in at the top, and their button or a swipe sends them away. No code calls
/// them; they follow the managers' events. A scene gets all three from the template ui/Banners.
class BannerUI : public Component {
public:
    bool IsShown() const { return _isShown; }

protected:
    /// A banner with a canvas of its own keeps it off until its fade shows it.
    explicit BannerUI(bool hasOwnCanvas = true) : _hasOwnCanvas(hasOwnCanvas) {}

    void Describe(Fields& fields) override;
    void Created() override;

    void ShowUI();
    void HideUI();

private:
    void FirstFrame() override;

    /// Shortly after the first frame. It also catches up with what happened just before.
    virtual void Subscribe() = 0;

    Ref<ButtonUI> dismissButton;
    Ref<SwipeDetection> dismissSwipeDetection;

    bool _hasOwnCanvas;
    Ref<FadeUI> _fadeUi;
    bool _isShown = false;
};

}  // namespace Velquor
