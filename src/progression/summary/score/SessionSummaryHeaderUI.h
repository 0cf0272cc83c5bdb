#pragma once

#include "progression/summary/SummaryBlockUI.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class NewHighscoreUI;
class RatingUI;
class TotalScoreUI;

/// Counts the score up in three steps: the base with the streak and difficulty bonuses, fluency, and vocabulary.
class SessionSummaryHeaderUI : public SummaryBlockUI {
public:
    static constexpr float ANIMATE_SCORE_DURATION = 1.4f;

    Event<> OnScoreAnimationEnded;

    /// Completes after the count-up and, for a personal best, its badge.
    Task<> AnimateIn(FinishSessionResponseDto results);

private:
    void Describe(Fields& fields) override;

    Ref<TotalScoreUI> totalScoreUI;
    Ref<NewHighscoreUI> newHighscoreUI;
    Ref<RatingUI> fluencyRatingUI;
    Ref<RatingUI> vocabularyRatingUI;
};

}  // namespace Velquor
