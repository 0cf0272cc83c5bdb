/*
 * Turns clicks on the summary's buttons into events, so that the listeners decide what leaving,
 * restarting or continuing means. Created wires both button sets once, and Initialize then picks
 * the container that is active for the given session. The transcript event is static and can be
 * heard without a reference to this block, while the others belong to the instance.
 */
#include "progression/summary/SessionSummaryButtonsUI.h"

#include "app/GameManager.h"
#include "conversation/session/SessionSummaryState.h"
#include "engine/text/TextField.h"
#include "services/localization/Localizor.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

void ReviewTranscript() {
    // Asked for at the click, from the summary state, so this free function can serve both
    // transcript buttons without an instance.
    const std::string sessionUuid = GameManager::Instance->SessionSummaryState->GetSessionUuid();
    SessionSummaryButtonsUI::OnReviewTranscriptButtonClicked.Raise(sessionUuid);
}

}  // namespace

VQ_REGISTER(SessionSummaryButtonsUI);

void SessionSummaryButtonsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, buttonHome, buttonRestartLevel, buttonRestartLevelText, buttonReviewTranscript,
                buttonContinueIntro, buttonReviewTranscriptIntro, containerDefault, containerIntro);
}

void SessionSummaryButtonsUI::Created() {
    // The base looks up the fade that AnimateIn relies on, so this call has to stay.
    SummaryBlockUI::Created();
    Listen(buttonHome->OnButtonClicked, [this] { OnHomeButtonClicked.Raise(); });
    Listen(buttonRestartLevel->OnButtonClicked, [this] { OnRestartLevelButtonClicked.Raise(); });
    Listen(buttonContinueIntro->OnButtonClicked, [this] { OnContinueIntroButtonClicked.Raise(); });
    Listen(buttonReviewTranscript->OnButtonClicked, ReviewTranscript);
    Listen(buttonReviewTranscriptIntro->OnButtonClicked, ReviewTranscript);
}

void SessionSummaryButtonsUI::Initialize(const SessionGameDto& session) {
    _sessionDto = session;
    // One container is active at a time: the key "intro" selects the intro set, and any other key,
    // an empty one included, the default set.
    const bool isIntro = session.SpecialSessionKey == "intro";
    containerDefault->SetActive(!isIntro);
    containerIntro->SetActive(isIntro);
    buttonRestartLevelText->SetText(Localizor::Text("SessionSummary", "Buttons.Restart"));
}

}  // namespace Velquor
