#pragma once

#include "onboarding/intro/screens/OptionListUI.h"

namespace Velquor {

/// Asks for one or more interests.
class InputInterestsUI : public OptionListUI<InputInterestButtonUI> {
public:
    /// A key that the configuration does not know gets no button.
    void Initialize(const std::vector<std::string>& availableInterestKeys);

private:
    void Created() override;
    bool PrepareToShow() override;
    void Choose(Ref<InputInterestButtonUI> button) override { SetChosen(button, !button->IsSelected()); }
    void SendChoice() override;

    bool _isInitialized = false;
    bool _isShowPending = false;
};

}  // namespace Velquor
