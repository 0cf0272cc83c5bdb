#pragma once

#include "app/BaseGameState.h"
#include "records/session/Session.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class CameraMobileTarget;
class View;

class SessionSummaryState : public BaseGameState {
public:
    static inline Event<> OnSessionSummaryStarted;
    static inline Event<Ref<CameraMobileTarget>> OnSessionSummaryCameraTargetSet;
    static inline Event<SessionGameDto, FinishSessionResponseDto> OnShowSessionSummary;
    static inline Event<> OnSessionSummaryLeaveState;
    static inline Event<Ref<View>> OnViewChoosen;

    using BaseGameState::BaseGameState;

    void OnEnterState() override {}
    void OnLeaveState() override {}
    void OnUpdateState() override {}

    Ref<View> GetActiveView() const { return _activeView; }

private:
    Ref<View> _activeView;
};

}  // namespace Velquor
