/*
 * Fades a panel in and out and tells listeners about each change. The controller's calls and the
 * learner's dismissal both end in the same `Hide`, and `isShown` lets only a real change reach the
 * animation and the events.
 */
#include "onboarding/tutorial/TutorialHintCanvasController.h"

#include "engine/ui/Canvas.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/gestures/SwipeDetection.h"

namespace Velquor {

VQ_REGISTER(TutorialHintCanvasController);

void TutorialHintCanvasController::Describe(Fields& fields) {
    VQ_FIELDS(fields, optionalDismissButton, optionalDismissSwipeDetection);
}

void TutorialHintCanvasController::Created() {
    fadeUI = Find<FadeUI>();
    if (!fadeUI || !Find<Canvas>())
        throw std::runtime_error("TutorialHintCanvasController is missing required components");
    // Matches `isShown`, which starts false.
    Find<Canvas>()->SetEnabled(false);
    if (optionalDismissButton) Listen(optionalDismissButton->OnButtonClicked, &TutorialHintCanvasController::Hide);
    if (optionalDismissSwipeDetection)
        Listen(optionalDismissSwipeDetection->OnSwipe, &TutorialHintCanvasController::Hide);
}

void TutorialHintCanvasController::Show() {
    // The flag is set before the event goes out, so a listener that calls `Show` again does not
    // raise it twice.
    if (std::exchange(isShown, true)) return;
    fadeUI->AnimateIn();
    OnShow.Raise();
}

void TutorialHintCanvasController::Hide() {
    if (!std::exchange(isShown, false)) return;
    fadeUI->AnimateOut();
    OnHide.Raise();
}

}  // namespace Velquor
