/*
 * Brings the panel up and takes it down on the intro controller's two events, so neither class
 * holds the other.
 */
#include "onboarding/tutorial/ClickToContinueHint2D.h"

#include "onboarding/intro/IntroController.h"

namespace Velquor {

VQ_REGISTER(ClickToContinueHint2D);

void ClickToContinueHint2D::Created() {
    IntroPanelUI::Created();
    Listen(IntroController::OnShowContinueHint, &ClickToContinueHint2D::Show);
    Listen(IntroController::OnHideContinueHint, &ClickToContinueHint2D::Hide);
}

}  // namespace Velquor
