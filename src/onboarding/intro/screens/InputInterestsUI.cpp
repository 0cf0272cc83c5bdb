/*
 * Offers the available interests as buttons and sends the chosen ones to the step; a request to
 * show the list may come before its keys do.
 */
#include "onboarding/intro/screens/InputInterestsUI.h"

#include "onboarding/intro/steps/InputIntroSteps.h"

namespace Velquor {

VQ_REGISTER(InputInterestsUI);

void InputInterestsUI::Created() {
    OptionListUI::Created();
    Listen(InputInterestsIntroStep::OnShowInputInterests, &InputInterestsUI::Show);
}

void InputInterestsUI::Initialize(const std::vector<std::string>& availableInterestKeys) {
    // A second call replaces the buttons instead of adding to them.
    ClearList();
    for (const std::string& key : availableInterestKeys) {
        if (const auto option = introConfiguration->GetInterestOption(key))
            AddOption(*option, *option, option->emojiKey);
    }
    _isInitialized = true;
    // The flag is cleared before the call, so a postponed request is carried out once.
    if (std::exchange(_isShowPending, false)) Show();
}

bool InputInterestsUI::PrepareToShow() {
    if (_isInitialized) return true;
    Log::Error("InputInterestsUI is not initialized");
    // Remembers the request: `Initialize` shows the list as soon as it is filled.
    _isShowPending = true;
    return false;
}

void InputInterestsUI::SendChoice() {
    std::vector<IntroConfiguration::InterestOption> interests;
    for (const auto& button : _selectedButtons) interests.push_back(button->GetInterest());
    InputInterestsIntroStep::ConfirmInterests(interests);
}

}  // namespace Velquor
