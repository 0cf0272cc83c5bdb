/*
 * Offers an unfinished session to be continued or discarded. An event from the home state fills in
 * the popup and stores the session's uuid, which the buttons then act on. Continuing hands the
 * uuid back to the home state; closing or clicking the background sends a discard request and
 * hides the popup.
 */
#include "cityhome/popups/ContinueSessionUI.h"

#include "backend/NetworkManager.h"
#include "conversation/choosing/CharacterInfoUI.h"
#include "services/AnalyticsManager.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/animation/PulsatingEffect.h"
#include "ui/common/badges/places/LevelInfoUI.h"
#include "ui/common/badges/places/MissionInfoUI.h"
#include "ui/common/badges/progress/ProgressBarFillImageUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

constexpr float MAX_UNFINISHED_PROGRESS = 0.9f;

float ProgressOf(const ContinueSessionInfoDto& session) {
    if (session.HasPreparedFinish) return 1;
    const auto goal = static_cast<float>(session.Mission.MissionProgressGoal);
    // Without a goal there is nothing to divide by.
    if (goal == 0) return MAX_UNFINISHED_PROGRESS;
    // 3 of 4 gives 0.75, but 4 of 4 stays at 0.9: the bar is full only when the finish has been
    // prepared.
    return std::min(static_cast<float>(session.Mission.MissionProgressCurrent) / goal, MAX_UNFINISHED_PROGRESS);
}

}  // namespace

VQ_REGISTER(ContinueSessionUI);

void ContinueSessionUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, loadingContentUI, characterInfoUI, levelInfoUI, missionInfoUI, missionProgressBar,
                continueVornButton, continueVornButtonPulsateEffect);
}

void ContinueSessionUI::Created() {
    _popupUI = Require<PopupUI>();
    Listen(_popupUI->OnBackgroundClicked, &ContinueSessionUI::DiscardAndHide);
    Listen(closeButton->OnButtonClicked, &ContinueSessionUI::DiscardAndHide);
    Listen(continueVornButton->OnButtonClicked, &ContinueSessionUI::OnContinueVornButtonClicked);
    Listen(CityHomeState::OnViewSessionToContinue, &ContinueSessionUI::HandleViewSessionToContinue);
    // After a failed attempt the home is entered again, and the session may be gone by then.
    Listen(CityHomeState::OnCityLoaded, &ContinueSessionUI::Hide);
}

void ContinueSessionUI::HandleViewSessionToContinue(const CityHomeState::ViewSessionToContinueEventArgs& args) {
    const ContinueSessionInfoDto& session = args.SessionToContinue;
    _sessionToContinueUuid = session.SessionUuid;
    loadingContentUI->SetLoadingInstant(false);
    characterInfoUI->Initialize(session.CharacterRelationship);
    levelInfoUI->Initialize(session.Level);
    missionInfoUI->Initialize(session.Mission);
    missionProgressBar->UpdateProgress(ProgressOf(session), 0);

    // The popup may be filled again while it is open, so the pulse starts over from the reset
    // scale.
    continueVornButtonPulsateEffect->StopPulsating();
    continueVornButtonPulsateEffect->ResetScale();
    continueVornButtonPulsateEffect->StartPulsating();
    Show();
}

void ContinueSessionUI::Show() {
    // A session that arrives while the popup is open replaces the content without reporting a
    // second opening.
    if (_popupUI->IsShown()) return;
    _popupUI->Show();
    GameManager::Instance->AnalyticsManager->TriggerContinueSessionOpened();
}

void ContinueSessionUI::Hide() {
    if (!_popupUI->IsShown()) return;
    _popupUI->Hide();
    Reset();
    GameManager::Instance->AnalyticsManager->TriggerContinueSessionClosed();
}

void ContinueSessionUI::OnContinueVornButtonClicked() {
    // Taking the uuid out makes a second click do nothing, and keeps the close button and the
    // background from discarding the session just continued. The popup is not hidden here; that
    // comes with OnCityLoaded.
    if (const auto uuid = std::exchange(_sessionToContinueUuid, {}))
        GameManager::Instance->CityHomeState->HandleContinueVornClicked(*uuid);
}

void ContinueSessionUI::DiscardAndHide() {
    if (!_sessionToContinueUuid) return;
    // The popup does not wait for the answer, and a failed request is only logged.
    DiscardSession(*_sessionToContinueUuid);
    Hide();
}

// The uuid is taken by value, so the coroutine has its own copy while it waits, whatever becomes
// of the member.
Task<> ContinueSessionUI::DiscardSession(std::string sessionUuid) {
    const auto response = co_await GameManager::Instance->NetworkManager->DiscardSession({sessionUuid}).Start();
    if (response.HasError()) Log::Error("Failed to discard session: {}", *response.ErrorMessage);
}

}  // namespace Velquor
