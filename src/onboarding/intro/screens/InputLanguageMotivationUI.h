#pragma once

#include "onboarding/intro/screens/OptionListUI.h"

namespace Velquor {

/// Asks why the learner wants the language.
class InputLanguageMotivationUI : public OptionListUI<InputLanguageMotivationButtonUI> {
private:
    void Created() override;
    void SendChoice() override;
};

}  // namespace Velquor
