#pragma once

#include "onboarding/tutorial/overlay/TutorialOverlayStep.h"

namespace Velquor {

class TutorialOverlayDimmer;
class TutorialOverlayInfoBox;

/// The screen of an overlay tutorial: everything dimmed but the target, and a box beside it whose button hides both.
class TutorialOverlayUI2D : public Component, public ITutorialOverlayUI {
public:
    /// Also when its scene ends while it is shown.
    Event<> OnHidden;

    static Ref<Object> GetUIElementById(const std::string& elementId);

    bool UpdateUI(const TutorialOverlayData& data) override;
    void Show() override;
    void Hide() override;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Destroyed() override;

    Ref<TutorialOverlayDimmer> Dimmer;
    Ref<TutorialOverlayInfoBox> InfoBox;

    bool _isShown = false;
};

}  // namespace Velquor
