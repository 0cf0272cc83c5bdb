#pragma once

#include "onboarding/intro/screens/IntroInputUI.h"

namespace Velquor {

class InputField;

/// Asks for the learner's name, and hands it on as typed.
class InputNameUI : public IntroInputUI {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    bool SendAnswer() override;

    Ref<InputField> inputField;
};

}  // namespace Velquor
