#pragma once

#include "onboarding/tutorial/BaseTutorialHint.h"

namespace Velquor {

class ButtonUI;
class FadeUI;
class SwipeDetection;

/// A cue that is a panel, with its `Canvas` and `FadeUI` on the same object. Once the learner has dismissed it, it
/// comes back only after its controller has hidden the hint.
class TutorialHintCanvasController : public BaseTutorialHint {
public:
    Event<> OnShow;
    Event<> OnHide;

    void Show() override;
    void Hide() override;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ButtonUI> optionalDismissButton;
    Ref<SwipeDetection> optionalDismissSwipeDetection;

    Ref<FadeUI> fadeUI;
    bool isShown = false;
};

}  // namespace Velquor
