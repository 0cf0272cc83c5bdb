/*
 * Keeps one popup in step with the session last asked for. `Open` picks between a full reload and
 * a light refresh by comparing the requested id with `_sessionUuid`. A reload runs `Initialize`,
 * then `LoadTranscript`, which passes the reply to the scroller to build the list. Emptying
 * `_sessionUuid` is how the other handlers make what is loaded stale without touching what is on
 * screen.
 */
#include "ui/transcript/ConversationTranscriptUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/profile/SessionEntryUI.h"
#include "progression/summary/SessionSummaryButtonsUI.h"
#include "services/AnalyticsManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/buttons/ShowTranscriptButtonUI.h"
#include "ui/transcript/ChatScrollerController.h"

namespace Velquor {
namespace {

constexpr float MIN_LOADING_SECONDS = 0.3f;
constexpr float FIT_SECONDS = 0.25f;
constexpr float FIT_TOLERANCE = 0.05f;

}  // namespace

VQ_REGISTER(ConversationTranscriptUI);

float ConversationTranscriptUI::GetMinimumHeightForMode(Mode mode) {
    return mode == Mode::Conversation ? HEIGHT_MIN_CONVERSATION : HEIGHT_MIN_PROFILE_SUMMARY;
}

void ConversationTranscriptUI::Describe(Fields& fields) {
    ListPopupUI::Describe(fields);
    VQ_REQUIRED(fields, scrollerController, contentWrapper);
}

void ConversationTranscriptUI::Created() {
    ListPopupUI::Created();
    Listen(SessionEntryUI::OnSessionEntryClicked,
           [this](const SessionInfoGameDto& session) { Open(Mode::Profile, session.SessionUuid); });
    Listen(ShowTranscriptButtonUI::OnShowTranscriptClicked,
           [this](const std::string& uuid) { Open(Mode::Conversation, uuid); });
    Listen(SessionSummaryButtonsUI::OnReviewTranscriptButtonClicked,
           [this](const std::string& uuid) { Open(Mode::Summary, uuid); });

    Listen(shareButton->OnButtonClicked, &ConversationTranscriptUI::OnShareButtonClicked);
    Listen(scrollerController->OnContentHeightMeasured, &ConversationTranscriptUI::HandleContentHeightMeasured);
    // Feedback that arrives while the popup is hidden makes the list stale, so the next opening
    // loads it again. While the popup is shown, the id stays.
    Listen(scrollerController->OnCoachFeedbackGenerated, [this] {
        if (!IsShown()) _sessionUuid.clear();
    });
    Listen(LocalizationManager::OnOriginLanguageChanged, [this] { _sessionUuid.clear(); });
}

void ConversationTranscriptUI::Shown() {
    scrollerController->OnChatShown();
    GameManager::Instance->AnalyticsManager->TriggerVornTranscriptOpened(EnumName(_mode));
}

void ConversationTranscriptUI::Hidden() {
    scrollerController->OnChatHidden();
    GameManager::Instance->AnalyticsManager->TriggerVornTranscriptClosed(EnumName(_mode));
}

void ConversationTranscriptUI::Open(Mode mode, const std::string& sessionUuid) {
    // Set before `Show`, because `Shown` reports the mode to analytics.
    _mode = mode;
    Show();
    const bool isSameSession = sessionUuid == _sessionUuid;
    // The same session is loaded again only in Conversation mode and only if the conversation has
    // changed since the last load.
    if (!isSameSession || (mode == Mode::Conversation && _conversationChanged)) {
        Initialize(sessionUuid, isSameSession);
    } else {
        scrollerController->RefreshActiveCellViews();
    }
}

void ConversationTranscriptUI::Initialize(const std::string& sessionUuid, bool isSameSession) {
    // Both earlier tasks stop first, or a late reply for the previous session could fill the list
    // or hide the popup under the new one.
    _load.Stop();
    _listBuild.Stop();
    _sessionUuid = sessionUuid;
    _conversationChanged = false;
    // Reloading a session that was last 1200 high starts at 1200, while another session in
    // Conversation mode starts at max(0, 560) = 560.
    BeginLoading(std::max(isSameSession ? _lastContentHeight : 0, GetMinimumHeightForMode(_mode)));
    _load = LoadTranscript(sessionUuid);
}

// Takes the id by value, since the coroutine goes on after the caller's reference may have ended.
Task<> ConversationTranscriptUI::LoadTranscript(std::string sessionUuid) {
    const auto request = GameManager::Instance->NetworkManager->GetSessionTranscript({sessionUuid}).Start();
    const auto response = co_await WithMinimumDelay(request, MIN_LOADING_SECONDS);
    // A transcript without conversations is treated like a failed request: the popup closes, and
    // the emptied id lets the same session be tried again.
    if (response.IsSuccess() && !response.Body.SessionTranscript.ConversationTranscripts.empty()) {
        _listBuild = scrollerController->Initialize(response.Body.SessionTranscript, _mode);
    } else {
        Hide();
        _sessionUuid.clear();
    }
}

Task<> ConversationTranscriptUI::FitHeight(float contentHeight) {
    // In Conversation mode, content of 700 gives max(560, 760) = 760, and content of 400 gives
    // 560, as 460 is below the minimum.
    _lastContentHeight = std::max(GetMinimumHeightForMode(_mode), contentHeight + HEIGHT_EXTRA_PADDING);
    if (std::abs(_lastContentHeight - contentWrapper->Height()) <= FIT_TOLERANCE) return {};
    return AnimateHeight(_lastContentHeight, FIT_SECONDS);
}

void ConversationTranscriptUI::OnShareButtonClicked() {
    // While another session loads, the scroller may still hold the previous transcript, so sharing
    // needs matching ids.
    if (!scrollerController->IsInitialized() || scrollerController->GetSessionTranscript().SessionUuid != _sessionUuid)
        return;
    ShareText(scrollerController->GetSessionTranscriptAsText(), Localizor::Text("Transcript", "share_title"),
              "Sharing is not supported. Copied transcript to clipboard.");
    GameManager::Instance->AnalyticsManager->TriggerVornTranscriptShareClicked();
}

}  // namespace Velquor
