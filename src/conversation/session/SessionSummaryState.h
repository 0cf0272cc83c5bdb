#pragma once

// What follows a finished conversation, in the same scene. It reports the end to the backend and creates the summary
// screen, which follows the static events and calls the operations. Nobody needs to await a task. Main thread.

#include "app/BaseGameState.h"
#include "records/session/Session.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class CameraMobileTarget;
class View;

class SessionSummaryState : public BaseGameState {
public:
    /// Before the summary screen is created.
    static inline Event<> OnSessionSummaryStarted;
    static inline Event<Ref<View>> OnViewChoosen;
    static inline Event<Ref<CameraMobileTarget>> OnSessionSummaryCameraTargetSet;
    /// True only when the results are still missing once the view is uncovered. False always comes.
    static inline Event<bool> OnSessionSummaryLoadingChanged;
    static inline Event<SessionGameDto, FinishSessionResponseDto> OnShowSessionSummary;
    /// A rating was accepted.
    static inline Event<int> OnFeedbackCountReceived;
    /// One of the three ways out has begun.
    static inline Event<> OnSessionSummaryEnded;
    static inline Event<> OnSessionSummaryLeaveState;

    using BaseGameState::BaseGameState;

    void Initialize(SessionGameDto session, CityGameDto city, int sessionDurationSeconds);

    void OnEnterState() override;
    void OnLeaveState() override;
    void OnUpdateState() override {}

    /// The ways out. Only the first call counts.
    Task<> SwitchToCityHome();
    Task<> RestartLevel();
    Task<> ContinueIntro();

    Task<> SendSessionFeedbackRating(int rating);
    /// Goes with the latest rating, and fails without one.
    Task<> SendSessionFeedbackComment(std::string comment);
    /// A comment being typed, kept on the device so that it goes at the next start if it is never sent.
    void KeepSessionFeedbackComment(const std::string& comment);

    /// Empty outside the state.
    std::string GetSessionUuid() const { return _session ? _session->Uuid : ""; }
    Ref<View> GetActiveView() const { return _activeView; }

private:
    Task<> LoadSummary();
    void MovePlayerToSummaryView();
    /// False when the summary has ended already.
    bool EndSummary();
    /// The first half of `EndSummary`: false when the summary has ended already.
    bool BeginEnding();
    void StopMusicAndCover();
    Task<> Leave(Ref<BaseGameState> next);

    std::optional<SessionGameDto> _session;
    CityGameDto _city;
    int _sessionDurationSeconds = 0;
    std::optional<int> _sessionRating;
    Ref<Object> _sessionSummaryUI;
    Ref<View> _activeView;
    Task<> _loading;
    bool _hasEnded = false;
};

}  // namespace Velquor
