/*
 * Builds the motivation buttons once, at creation, and hands the chosen motivation to the step
 * through its confirm event.
 */
#include "onboarding/intro/screens/InputLanguageMotivationUI.h"

#include "onboarding/intro/steps/InputIntroSteps.h"

namespace Velquor {

VQ_REGISTER(InputLanguageMotivationUI);

void InputLanguageMotivationUI::Created() {
    // The base call comes first because it finds the fade component that Show uses.
    OptionListUI::Created();
    Listen(InputLanguageMotivationIntroStep::OnShowInputLanguageMotivation, &InputLanguageMotivationUI::Show);
    for (const auto& option : introConfiguration->GetMotivationOptions())
        AddOption(option, option.motivation, option.emojiKey);
}

void InputLanguageMotivationUI::SendChoice() {
    InputLanguageMotivationIntroStep::ConfirmLanguageMotivation(_selectedButtons.front()->GetMotivation());
}

}  // namespace Velquor
