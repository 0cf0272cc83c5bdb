/*
 * A click on the profile's session history button opens the popup and fetches the history anew,
 * under a loading state. The reply's body goes to the scroller, and the list is revealed a few
 * frames later. The background, the close button and a failed request all close the popup through
 * Hide, which also tells the scroller.
 */
#include "profile/statistics/SessionHistoryListUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/profile/CityHomeProfileRecentSessionsUI.h"
#include "cityhome/profile/SessionHistoryScrollerController.h"
#include "services/AnalyticsManager.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

// A faster reply is held back until this time has passed, so the loading state does not merely
// flash.
constexpr float SHORTEST_LOADING_SECONDS = 0.3f;
/// Time for the list to make its rows.
constexpr int FRAMES_BEFORE_REVEAL = 5;

}  // namespace

VQ_REGISTER(SessionHistoryListUI);

void SessionHistoryListUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, loadingContentUI, scroller, popupUI);
}

void SessionHistoryListUI::Created() {
    Listen(popupUI->OnBackgroundClicked, &SessionHistoryListUI::Hide);
    Listen(closeButton->OnButtonClicked, &SessionHistoryListUI::Hide);
    Listen(CityHomeProfileRecentSessionsUI::OnShowSessionHistoryClicked,
           &SessionHistoryListUI::HandleShowSessionHistoryClicked);
}

void SessionHistoryListUI::HandleShowSessionHistoryClicked() {
    Show();
    Initialize();
}

void SessionHistoryListUI::Show() {
    if (popupUI->IsShown()) return;
    popupUI->Show();
    GameManager::Instance->AnalyticsManager->TriggerProfileVornHistoryOpened();
}

// The guard gives each opening one closing, for the scroller as for analytics. Hide may thus be
// called again after the popup has closed.
void SessionHistoryListUI::Hide() {
    if (!popupUI->IsShown()) return;
    popupUI->Hide();
    scroller->OnSessionHistoryHidden();
    GameManager::Instance->AnalyticsManager->TriggerProfileVornHistoryClosed();
}

Task<> SessionHistoryListUI::Initialize() {
    loadingContentUI->SetLoadingInstant(true);
    const auto response = co_await WithMinimumDelay(
        GameManager::Instance->NetworkManager->GetSessionHistory({}).Start(), SHORTEST_LOADING_SECONDS);
    // If the user closed the popup during the request, this Hide does nothing.
    if (response.HasError()) co_return Hide();
    scroller->Initialize(response.Body);
    co_await Frames(FRAMES_BEFORE_REVEAL);
    loadingContentUI->SetLoading(false);
}

}  // namespace Velquor
