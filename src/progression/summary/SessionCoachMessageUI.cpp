/*
 * Fetches the coach's message for a session and puts it into the panel. The request starts with
 * the summary event and does not wait for AnimateIn, so the reply can come before or after the
 * panel appears. In both cases the text is set before the loading state ends.
 */
#include "progression/summary/SessionCoachMessageUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "conversation/session/SessionSummaryState.h"
#include "engine/text/TextField.h"
#include "services/audio/AudioManager.h"
#include "ui/common/animation/LoadingContentUI.h"

namespace Velquor {

VQ_REGISTER(SessionCoachMessageUI);

void SessionCoachMessageUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, loadingContentUI, messageText);
}

void SessionCoachMessageUI::Created() {
    SummaryBlockUI::Created();
    Listen(SessionSummaryState::OnShowSessionSummary,
           [this](const SessionGameDto& session, const FinishSessionResponseDto&) { LoadCoachMessage(session.Uuid); });
}

// The uuid is taken by value, because the coroutine can outlive the caller's argument once it
// waits for the reply.
Task<> SessionCoachMessageUI::LoadCoachMessage(std::string sessionUuid) {
    const auto response = co_await GameManager::Instance->NetworkManager->GetSessionCoachMessage({sessionUuid}).Start();
    if (!response.IsSuccess()) co_return;

    messageText->SetText(response.Body.Message);
    loadingContentUI->SetLoading(false);
    // The sound goes with a visible message. If the reply comes before the panel is shown, nothing
    // is played here.
    if (IsShown()) GameManager::Instance->AudioManager->PlayCoachMessage();
}

}  // namespace Velquor
