/*
 * Switches a tab between two looks and passes taps on as an event; it never selects itself, so the
 * listener has to call SetActive.
 */
#include "cityhome/CityHomeBottomButtonUI.h"

#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(CityHomeBottomButtonUI);

void CityHomeBottomButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, button, containerInactive, containerActive);
    fields.SetMissingText("CityHomeBottomButtonUI cannot find required references");
}

void CityHomeBottomButtonUI::Created() {
    // Sets both containers and the button, whatever visibility the scene gave them.
    SetActive(false);
    Listen(button->OnButtonClicked, [this] { OnClick.Raise(); });
}

void CityHomeBottomButtonUI::SetActive(bool isActive) {
    containerActive->SetActive(isActive);
    containerInactive->SetActive(!isActive);
    button->SetInteractable(!isActive);
}

}  // namespace Velquor
