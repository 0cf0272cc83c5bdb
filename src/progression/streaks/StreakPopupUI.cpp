/*
 * Opens and closes the popup for the streak components that derive from it, and reports both.
 * Created finds the PopupUI on the same object and connects two events that open it and two that
 * close it. Show and Hide return early if the popup is already in the wanted state, so such a call
 * raises no event and reaches no analytics.
 */
#include "progression/streaks/StreakPopupUI.h"

#include "app/GameManager.h"
#include "cityhome/widgets/OpenStreakPageButtonUI.h"
#include "progression/summary/rewards/StreakUpdateUI.h"
#include "services/AnalyticsManager.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {

void StreakPopupUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton);
}

void StreakPopupUI::Created() {
    _popupUI = Find<PopupUI>();
    if (!_popupUI) throw std::runtime_error(MissingPopupText());
    Listen(_popupUI->OnBackgroundClicked, &StreakPopupUI::Hide);
    Listen(closeButton->OnButtonClicked, &StreakPopupUI::Hide);
    Listen(OpenStreakPageButtonUI::OnOpenStreakPageClicked, &StreakPopupUI::Show);
    Listen(StreakUpdateUI::OnStreakUpdateClicked, &StreakPopupUI::Show);
}

void StreakPopupUI::Show() {
    if (_popupUI->IsShown()) return;
    _popupUI->Show();
    _onShownChanged.Raise(true);
    // Comes after the popup is open and the event is raised, so a subclass that refreshes its data
    // here already has its popup on show.
    Shown();
    GameManager::Instance->AnalyticsManager->TriggerStreakDetailsOpened();
}

void StreakPopupUI::Hide() {
    if (!_popupUI->IsShown()) return;
    _popupUI->Hide();
    _onShownChanged.Raise(false);
    GameManager::Instance->AnalyticsManager->TriggerStreakDetailsClosed();
}

}  // namespace Velquor
