/*
 * Ties a confirm button to one answer: the button starts disabled, subclasses enable it through
 * SetConfirmable, and a confirmed answer hides the screen.
 */
#include "onboarding/intro/screens/IntroInputUI.h"

#include "onboarding/tutorial/PulsatingHintEffect.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

void IntroInputUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, confirmButton, confirmButtonPulsatingEffect);
}

void IntroInputUI::Created() {
    IntroPanelUI::Created();
    SetConfirmable(false);
    Listen(confirmButton->OnButtonClicked, &IntroInputUI::Confirm);
}

void IntroInputUI::SetConfirmable(bool confirmable) {
    confirmButton->SetInteractable(confirmable);
    confirmButtonPulsatingEffect->SetEnabled(confirmable);
}

void IntroInputUI::Confirm() {
    // SendAnswer raises events, so it must not run for a hidden screen. A false result leaves the
    // screen up.
    if (IsShown() && SendAnswer()) Hide();
}

}  // namespace Velquor
