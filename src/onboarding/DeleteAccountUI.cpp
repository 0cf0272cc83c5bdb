/*
 * Has the learner type a confirmation text before the account is deleted. Opening fetches the text
 * in the current language, typing turns the confirm button on or off as the input matches, and
 * both that button and submitting the field lead through Confirm to the request. After a success
 * the popup closes and the user is logged out; after a failure it is left as it is for another
 * try.
 */
#include "onboarding/DeleteAccountUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "engine/core/Strings.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/InputField.h"
#include "onboarding/tutorial/PulsatingHintEffect.h"
#include "profile/settings/ProfileSettingsDeleteAccountButtonUI.h"
#include "services/AnalyticsManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {

VQ_REGISTER(DeleteAccountUI);

void DeleteAccountUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, cancelButton, confirmButton, confirmButtonPulsatingEffect, confirmInstructionsText,
                confirmTextFieldPlaceholderText, confirmTextField, confirmButtonLoadingSpinner);
}

void DeleteAccountUI::Created() {
    _popupUI = Find<PopupUI>();
    if (!_popupUI) throw std::runtime_error("DeleteAccountUI is missing required references");
    Listen(_popupUI->OnBackgroundClicked, &DeleteAccountUI::Hide);
    Listen(closeButton->OnButtonClicked, &DeleteAccountUI::Hide);
    Listen(cancelButton->OnButtonClicked, &DeleteAccountUI::Hide);
    Listen(confirmButton->OnButtonClicked, [this] { Confirm(confirmTextField->Text()); });
    Listen(confirmTextField->OnSubmit, &DeleteAccountUI::Confirm);
    Listen(confirmTextField->OnValueChanged,
           [this](const std::string& input) { AllowConfirming(DoesConfirmTextMatch(input)); });
    Listen(ProfileSettingsDeleteAccountButtonUI::OnDeleteAccountButtonClicked, [this] {
        Initialize();
        Show();
    });
}

void DeleteAccountUI::Initialize() {
    AllowConfirming(false);
    // The popup can be closed and reopened while a deletion is still running, and then has to show
    // the spinner again.
    confirmButtonLoadingSpinner->SetActive(_deleteButtonClicked);
    _confirmDeleteText = Localizor::Text("ProfileSettings", "delete_account.confirm_text");
    confirmInstructionsText->SetText(Localizor::Text("ProfileSettings", "delete_account.confirm_instruction",
                                                     {{"confirmText", *_confirmDeleteText}}));
    confirmTextFieldPlaceholderText->SetText(*_confirmDeleteText);
}

void DeleteAccountUI::Show() {
    if (_popupUI->IsShown()) return;
    _popupUI->Show();
    GameManager::Instance->AnalyticsManager->TriggerDeleteAccountOpened();
}

void DeleteAccountUI::Hide() {
    if (!_popupUI->IsShown()) return;
    _popupUI->Hide();
    GameManager::Instance->AnalyticsManager->TriggerDeleteAccountClosed();
}

void DeleteAccountUI::AllowConfirming(bool allow) {
    confirmButton->SetInteractable(allow);
    confirmButtonPulsatingEffect->SetEnabled(allow);
}

// Case doesn't matter, but the rest does, spaces included: if the text is DELETE, "delete" matches
// and "delete " doesn't. Before the first opening there is no text, and nothing matches.
bool DeleteAccountUI::DoesConfirmTextMatch(std::string_view input) const {
    const std::string locale = Localizor::GetSelectedLocaleCode();
    return _confirmDeleteText && Strings::ToLower(input, locale) == Strings::ToLower(*_confirmDeleteText, locale);
}

void DeleteAccountUI::Confirm(const std::string& input) {
    // Submitting the field doesn't pass through the button, so the match is checked again here.
    if (DoesConfirmTextMatch(input)) HandleDeleteAccount();
}

Task<> DeleteAccountUI::HandleDeleteAccount() {
    // Drops a second request while the first is on its way. After a success the flag stays up
    // until the logout has finished too.
    if (std::exchange(_deleteButtonClicked, true)) co_return;
    confirmButtonLoadingSpinner->SetActive(true);
    if ((co_await GameManager::Instance->NetworkManager->DeleteAccount({}).Start()).IsSuccess()) {
        Hide();
        co_await GameManager::Instance->HandleLogout();
    }
    _deleteButtonClicked = false;
    confirmButtonLoadingSpinner->SetActive(false);
}

}  // namespace Velquor
