#pragma once

#include "progression/summary/SummaryBlockUI.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class RatingUI;
class SessionCoinsEarnedUI;
class SessionInfoUI;

/// The card below the score: the two ratings, which the header reveals, the session's facts and its coins.
class SessionSummaryDetailsUI : public SummaryBlockUI {
public:
    /// Completes once the coins have been handed over, and at once without any.
    Task<> AnimateIn(FinishSessionResponseDto results);

private:
    void Describe(Fields& fields) override;

    Ref<SessionInfoUI> sessionInfoUI;
    Ref<SessionCoinsEarnedUI> sessionCoinsEarnedUI;
    Ref<RatingUI> fluencyRatingUI;
    Ref<RatingUI> vocabularyRatingUI;
};

}  // namespace Velquor
