#pragma once

#include "onboarding/intro/screens/OptionListUI.h"

namespace Velquor {

/// Asks how much the learner means to practise.
class InputLanguageAmbitionUI : public OptionListUI<InputLanguageAmbitionButtonUI> {
private:
    void Created() override;
    void SendChoice() override;
};

}  // namespace Velquor
