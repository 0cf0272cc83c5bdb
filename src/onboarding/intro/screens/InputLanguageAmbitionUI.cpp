/*
 * Fills its list once, at creation, with the configured ambitions, and raises the chosen one as
 * the step's confirm event.
 */
#include "onboarding/intro/screens/InputLanguageAmbitionUI.h"

#include "onboarding/intro/steps/InputIntroSteps.h"

namespace Velquor {

VQ_REGISTER(InputLanguageAmbitionUI);

void InputLanguageAmbitionUI::Created() {
    OptionListUI::Created();
    Listen(InputLanguageAmbitionIntroStep::OnShowInputLanguageAmbition, &InputLanguageAmbitionUI::Show);
    for (const auto& option : introConfiguration->GetAmbitionOptions())
        AddOption(option, option.ambition, option.emojiKey);
}

void InputLanguageAmbitionUI::SendChoice() {
    // SendAnswer has already checked that there is a choice, so front() is valid here.
    InputLanguageAmbitionIntroStep::ConfirmLanguageAmbition(_selectedButtons.front()->GetAmbition());
}

}  // namespace Velquor
