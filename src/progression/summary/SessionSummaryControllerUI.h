#pragma once

#include "engine/Engine.h"
#include "records/feedback/AppFeedback.h"
#include "records/session/Session.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class BookmarkSuggestionsUI;
class ScrollView;
class SessionCoachMessageUI;
class SessionFeedbackUI;
class SessionMissionProgressionUI;
class SessionSummaryButtonsUI;
class SessionSummaryCoinInfoUI;
class SessionSummaryDetailsUI;
class SessionSummaryHeaderUI;
class StreakUpdateUI;

/// Conducts the summary (template summary/SessionSummary), which `SessionSummaryState` creates and destroys. The
/// results start the first part: score, details and mission. The second brings the streak, the coach, the suggested
/// words, the buttons and the learner's feedback. A difficulty unlock waits between the two for its answer. Main
/// thread.
class SessionSummaryControllerUI : public Component {
public:
    /// In place of the second part, which the listener starts once it is done.
    Event<ProfileLanguageDifficultyUnlockedDto> OnShowDifficultyUnlock;

    Task<> ShowSessionSummarySecondPartAfterDelay();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Task<> HandleShowSessionSummary(SessionGameDto session, FinishSessionResponseDto results);
    Task<> ShowSessionSummarySecondPart();
    void HandleSessionSummaryEnded();
    void InitializeStreakUpdateUI(const FinishSessionResponseDto& results);
    void AdjustScrollContentPositionAndHeight();
    void ScrollToBottomIfNecessary(const Component& currentFocusUI);
    void LeaveRoomToRestOnACard();
    Task<> CheckForFeedbackToRequest();
    bool DisplayFeedbackToRequestIfAvailable();

    Ref<SessionSummaryCoinInfoUI> coinInfoUI;
    Ref<SessionSummaryHeaderUI> headerUI;
    Ref<SessionSummaryDetailsUI> detailsUI;
    Ref<SessionSummaryButtonsUI> buttonsUI;
    Ref<SessionMissionProgressionUI> missionProgressionUI;
    Ref<SessionCoachMessageUI> coachMessageUI;
    Ref<SessionFeedbackUI> feedbackUi;
    Ref<BookmarkSuggestionsUI> bookmarkSuggestionsUI;
    Ref<StreakUpdateUI> streakUpdateUI;
    Ref<ScrollView> contentScrollRect;
    Ref<Object> contentScrollViewport;

    SessionGameDto _session;
    FinishSessionResponseDto _finishSessionResponse;
    std::optional<CheckForFeedbackRequestResponseDto> _checkForFeedbackRequestResponse;
    bool _sessionSummaryOngoing = false;
    /// What the column has been given below its last block, in its own units.
    float _roomBelowColumn = 0;
};

}  // namespace Velquor
