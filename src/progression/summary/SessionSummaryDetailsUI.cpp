/*
 * Brings in the details card and paces the coins after the score. Its task is awaited together
 * with the header's, so the waits here also hold back whatever follows the card in the summary.
 */
#include "progression/summary/SessionSummaryDetailsUI.h"

#include "progression/summary/SessionInfoUI.h"
#include "progression/summary/rewards/SessionCoinsEarnedUI.h"
#include "progression/summary/score/RatingUI.h"

namespace Velquor {
namespace {

constexpr float COUNT_UP_SECONDS = 6;
constexpr float PERSONAL_BEST_SECONDS = 1;
constexpr float COINS_SECONDS = 1.5f;

}  // namespace

VQ_REGISTER(SessionSummaryDetailsUI);

void SessionSummaryDetailsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, sessionInfoUI, sessionCoinsEarnedUI, fluencyRatingUI, vocabularyRatingUI);
}

Task<> SessionSummaryDetailsUI::AnimateIn(FinishSessionResponseDto results) {
    // A card that is already shown is left alone, so a second call neither refills it nor pays out
    // the coins animation again.
    if (!FadeIn()) co_return;
    sessionInfoUI->Initialize(results);
    fluencyRatingUI->AnimateInLoading();
    vocabularyRatingUI->AnimateInLoading();
    if (results.CoinsEarnedSession <= 0) co_return;

    co_await Seconds(COUNT_UP_SECONDS);
    // With coins the task takes 6 + 1.5 = 7.5 seconds, and a personal best adds 1 before the coins
    // appear.
    if (results.ScoreDetails.IsPersonalBest) co_await Seconds(PERSONAL_BEST_SECONDS);
    sessionCoinsEarnedUI->AnimateIn(results.CoinsEarnedSession);
    co_await Seconds(COINS_SECONDS);
}

}  // namespace Velquor
