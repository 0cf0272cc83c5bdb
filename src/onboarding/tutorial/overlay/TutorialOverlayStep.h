#pragma once

#include "onboarding/tutorial/overlay/TutorialOverlayData.h"

namespace Velquor {

class ITutorialOverlayUI {
public:
    virtual ~ITutorialOverlayUI() = default;

    /// False when the step's target is not on the screen.
    virtual bool UpdateUI(const TutorialOverlayData& data) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class TutorialOverlayStep {
public:
    explicit TutorialOverlayStep(Ref<TutorialOverlayData> data) : data(data) {}

    Ref<TutorialOverlayData> GetData() const { return data; }

    /// Tells whether the step is shown.
    bool Start(ITutorialOverlayUI& tutorialUI) const {
        const bool hasTarget = tutorialUI.UpdateUI(*data);
        if (hasTarget) tutorialUI.Show();
        return hasTarget;
    }

private:
    Ref<TutorialOverlayData> data;
};

}  // namespace Velquor
