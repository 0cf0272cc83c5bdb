#pragma once

#include "onboarding/intro/screens/IntroPanelUI.h"

namespace Velquor {

class ButtonUI;
class PulsatingHintEffect;

/// The screen on which one question is answered. Its step shows it, and it hides once it has handed on the answer.
class IntroInputUI : public IntroPanelUI {
protected:
    IntroInputUI() : IntroPanelUI(true) {}

    void Describe(Fields& fields) override;
    void Created() override;

    /// The button pulses while there is an answer to confirm.
    void SetConfirmable(bool confirmable);
    void Confirm();

private:
    /// False when there is none yet.
    virtual bool SendAnswer() = 0;

    Ref<ButtonUI> confirmButton;
    Ref<PulsatingHintEffect> confirmButtonPulsatingEffect;
};

}  // namespace Velquor
