/*
 * Opens the early access notice when the city home state asks for it, and lets the learner confirm
 * it once per showing. A request first readies the button and picture, then opens the popup.
 * Confirming starts the profile update, tells the home state and closes the popup, in that order.
 */
#include "cityhome/popups/EarlyAccessInfoUI.h"

#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "services/AnalyticsManager.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/images/ImageFromUrlEnv.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {

VQ_REGISTER(EarlyAccessInfoUI);

void EarlyAccessInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, confirmButton, earlyAccessImage);
}

void EarlyAccessInfoUI::Created() {
    _popupUI = Find<PopupUI>();
    if (!_popupUI) throw std::runtime_error("EarlyAccessInfoUI cannot find required references");
    Listen(confirmButton->OnButtonClicked, &EarlyAccessInfoUI::OnConfirmClicked);
    Listen(CityHomeState::OnShowEarlyAccessInfo, [this] {
        Initialize();
        Show();
    });
}

void EarlyAccessInfoUI::Initialize() {
    _confirmButtonClicked = false;
    confirmButton->SetInteractable(true);
    earlyAccessImage->LoadImage();
}

void EarlyAccessInfoUI::Show() {
    // Keeps a repeated request from being counted as another opening in the analytics.
    if (_popupUI->IsShown()) return;
    _popupUI->Show();
    GameManager::Instance->AnalyticsManager->TriggerEarlyAccessInfoOpened();
}

void EarlyAccessInfoUI::Hide() {
    if (!_popupUI->IsShown()) return;
    _popupUI->Hide();
    GameManager::Instance->AnalyticsManager->TriggerEarlyAccessInfoClosed();
}

void EarlyAccessInfoUI::OnConfirmClicked() {
    // The exchange sets the flag and returns its old value: the first click reads false and goes
    // on, the second reads true and stops.
    if (std::exchange(_confirmButtonClicked, true)) return;
    // The home does not wait for this. If it fails, the notice comes again on the next visit.
    GameManager::Instance->NetworkManager->UpdateProfile({.ConfirmedEarlyAccessInfo = true}).Start();
    GameManager::Instance->CityHomeState->HandleEarlyAccessInfoConfirmed();
    Hide();
}

}  // namespace Velquor
