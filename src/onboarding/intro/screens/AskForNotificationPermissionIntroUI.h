#pragma once

#include "onboarding/intro/screens/IntroPanelUI.h"

namespace Velquor {

class BellSwingEffectUI;
class ButtonUI;

/// Asks whether the app may send notifications. The system's own prompt is the step's business.
class AskForNotificationPermissionIntroUI : public IntroPanelUI {
public:
    AskForNotificationPermissionIntroUI() : IntroPanelUI(true) {}

private:
    void Describe(Fields& fields) override;
    void Created() override;
    bool PrepareToShow() override;

    void Respond(bool requested);

    Ref<ButtonUI> confirmButton;
    Ref<ButtonUI> maybeLaterButton;
    Ref<BellSwingEffectUI> bellSwingEffectUI;
};

}  // namespace Velquor
