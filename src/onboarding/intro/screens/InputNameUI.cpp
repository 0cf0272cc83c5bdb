/*
 * Lets the learner confirm a typed name by button or by submitting the field, with both ways
 * ending in the same check for empty text.
 */
#include "onboarding/intro/screens/InputNameUI.h"

#include "engine/ui/controls/InputField.h"
#include "onboarding/intro/steps/InputIntroSteps.h"

namespace Velquor {

VQ_REGISTER(InputNameUI);

void InputNameUI::Describe(Fields& fields) {
    IntroInputUI::Describe(fields);
    VQ_REQUIRED(fields, inputField);
}

void InputNameUI::Created() {
    IntroInputUI::Created();
    Listen(InputNameIntroStep::OnShowInputName, &InputNameUI::Show);
    Listen(inputField->OnValueChanged, [this](const std::string& text) { SetConfirmable(!text.empty()); });
    // Submitting does not go through the button, so the button's disabled state does not stop an
    // empty name; SendAnswer does.
    Listen(inputField->OnSubmit, [this] { Confirm(); });
}

bool InputNameUI::SendAnswer() {
    if (inputField->Text().empty()) {
        Log::Warning("InputNameUI: ConfirmInputName called with empty input text");
        return false;
    }
    InputNameIntroStep::ConfirmInputName(inputField->Text());
    return true;
}

}  // namespace Velquor
