/*
 * Runs the score reveal as one coroutine: it hands each step to the total, reveals the matching
 * rating alongside, and waits before the next step. The total in turn announces each step's base
 * score to its listeners.
 */
#include "progression/summary/score/SessionSummaryHeaderUI.h"

#include "progression/summary/score/NewHighscoreUI.h"
#include "progression/summary/score/RatingUI.h"
#include "progression/summary/score/TotalScoreUI.h"

namespace Velquor {
namespace {

constexpr float START_DELAY = 0.15f;
// The count takes 1.4 s and the result then rests for 0.6 s, so a step lasts 2 s.
constexpr float STEP_SECONDS = SessionSummaryHeaderUI::ANIMATE_SCORE_DURATION + 0.6f;
constexpr float HIGHSCORE_HIGHLIGHT_SECONDS = 1.5f;
constexpr float HIGHSCORE_SECONDS = 1;

}  // namespace

VQ_REGISTER(SessionSummaryHeaderUI);

void SessionSummaryHeaderUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, totalScoreUI, newHighscoreUI, fluencyRatingUI, vocabularyRatingUI);
}

Task<> SessionSummaryHeaderUI::AnimateIn(FinishSessionResponseDto results) {
    if (!FadeIn()) co_return;
    co_await Seconds(START_DELAY);

    const auto& score = results.ScoreDetails;
    // Modifiers are in the shown total from the first step but never in the base. With base 100,
    // fluency 20, vocabulary 30 and modifiers 15, the total shows 115, 135, 165 while 100, 120,
    // 150 are announced as base.
    const int modifiers = score.PointsStreakBonus + score.DifficultyBonus;
    int base = score.PointsBase;
    totalScoreUI->AnimateToScore(base, base + modifiers, ANIMATE_SCORE_DURATION, false);
    co_await Seconds(STEP_SECONDS);

    base += score.PointsFluencyBonus;
    totalScoreUI->AnimateToScore(base, base + modifiers, ANIMATE_SCORE_DURATION, true);
    fluencyRatingUI->AnimateIn(results.SessionSummary.FluencyRating, ANIMATE_SCORE_DURATION);
    co_await Seconds(STEP_SECONDS);

    base += score.PointsVocabularyBonus;
    totalScoreUI->AnimateToScore(base, base + modifiers, ANIMATE_SCORE_DURATION, true);
    vocabularyRatingUI->AnimateIn(results.SessionSummary.VocabularyRating, ANIMATE_SCORE_DURATION);
    co_await Seconds(STEP_SECONDS);

    // Raised before the check for a personal best, so listeners hear of the end in both cases.
    OnScoreAnimationEnded.Raise();
    if (!score.IsPersonalBest) co_return;
    newHighscoreUI->AnimateIn(HIGHSCORE_HIGHLIGHT_SECONDS);
    // Shorter than the badge's highlight, so the task completes before the badge settles.
    co_await Seconds(HIGHSCORE_SECONDS);
}

}  // namespace Velquor
