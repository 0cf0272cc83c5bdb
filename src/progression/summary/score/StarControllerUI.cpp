/*
 * Turns each announced base score into fill levels for three stars and spreads their fills over
 * the step's duration. The thresholds arrive with the session summary event and have to be there
 * before the first score step. Stars report back when they are earned, which sets off confetti,
 * sounds and haptics. The end of the score animation calms the star that was left partly filled.
 */
#include "progression/summary/score/StarControllerUI.h"

#include "app/GameManager.h"
#include "conversation/session/SessionSummaryState.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/UiParticles.h"
#include "progression/summary/score/SessionSummaryHeaderUI.h"
#include "progression/summary/score/StarRatingUI.h"
#include "progression/summary/score/TotalScoreUI.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"

namespace Velquor {
namespace {

bool Changes(const StarRatingUI& star, float progress) {
    // Compares with the target last set, not with the fill on screen, so a running fill does not
    // count as a change. The target is stored rounded, while the new progress is not.
    return std::abs(star.GetTargetProgress() - progress) > StarRatingUI::MIN_CHANGE;
}

float ShareOf(int score, int from, int to) {
    // With thresholds 100, 200 and 300, a score of 150 gives the stars 1, 0.5 and 0. Equal bounds
    // never reach the division, since one of the two checks returns first.
    if (score >= to) return 1;
    if (score <= from) return 0;
    return static_cast<float>(score - from) / static_cast<float>(to - from);
}

/// An effect may be made of several emitters.
void PlayWithChildren(const UiParticles& effect) {
    for (const Ref<UiParticles>& emitter : effect.FindAllInChildren<UiParticles>()) emitter->Play();
}

}  // namespace

VQ_REGISTER(StarControllerUI);

void StarControllerUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, star1, star2, star3, confettiTopParticleEffect, confettiSidesParticleEffect, scoreUI,
                sessionSummaryHeader);
}

void StarControllerUI::Created() {
    Listen(SessionSummaryState::OnShowSessionSummary, &StarControllerUI::HandleShowSessionSummary);
    Listen(scoreUI->OnAnimateToBaseScore, &StarControllerUI::HandleAnimateToBaseScore);
    Listen(sessionSummaryHeader->OnScoreAnimationEnded, &StarControllerUI::HandleScoreAnimationEnded);
    for (const Ref<StarRatingUI>& star : Stars()) Listen(star->OnStarEarned, &StarControllerUI::HandleStarEarned);
}

void StarControllerUI::FirstFrame() {
    for (const Ref<StarRatingUI>& star : Stars()) {
        star->SetTargetProgressInstant(0);
        star->ToggleParticleEffect(false);
    }
}

void StarControllerUI::HandleShowSessionSummary(const SessionGameDto&, const FinishSessionResponseDto& results) {
    _starRating = results.ScoreDetails.StarRating;
    Log::Info("StarControllerUI: Thresholds: {}, {}, {}", _starRating.Star1Threshold, _starRating.Star2Threshold,
              _starRating.Star3Threshold);
}

void StarControllerUI::HandleAnimateToBaseScore(int score, float duration) {
    const int first = _starRating.Star1Threshold;
    const int second = _starRating.Star2Threshold;
    const int third = _starRating.Star3Threshold;
    SetStarProgress(ShareOf(score, 0, first), ShareOf(score, first, second), ShareOf(score, second, third), duration);

    // The tests run from the highest threshold down, so the last match wins: 150 against 100, 200
    // and 300 picks star 3, then star 2, and stays there. From the third threshold on, no star is
    // current.
    _currentStar = {};
    if (score < third) _currentStar = star3;
    if (score < second) _currentStar = star2;
    if (score < first) _currentStar = star1;
}

void StarControllerUI::SetStarProgress(float progress1, float progress2, float progress3, float duration) {
    const float third = duration / 3;
    const float half = duration / 2;
    // Both flags are taken before a star is touched, because SetTargetProgress stores the new
    // target and Changes would then answer no.
    const bool completes1 = Changes(*star1, progress1) && progress1 >= 1;
    const bool completes2 = Changes(*star2, progress2) && progress2 >= 1;

    // A star hurries only if it completes and the next one has something to show. In a step of 1.4
    // s it then fills in about 0.47 s, otherwise it uses the whole step.
    if (Changes(*star1, progress1)) star1->SetTargetProgress(progress1, completes1 && progress2 > 0 ? third : duration);

    if (Changes(*star2, progress2)) {
        if (completes1) {
            // Waits for star 1, which has just been given the first third.
            SetTargetProgressDelayed(star2, progress2, third, third);
        } else {
            star2->SetTargetProgress(progress2, completes2 && progress3 > 0 ? third : duration);
        }
    }

    if (!Changes(*star3, progress3)) return;
    if (completes2) {
        // Star 3 takes the second half of the step, from 0.7 s to 1.4 s of 1.4 s, if star 2
        // completes in the same step.
        SetTargetProgressDelayed(star3, progress3, half, half);
    } else {
        star3->SetTargetProgress(progress3, duration);
    }
}

void StarControllerUI::SetTargetProgressDelayed(Ref<StarRatingUI> star, float progress, float delay, float duration) {
    // The values are captured by copy because the call runs after this method has returned. Until
    // then the star still reports its old target.
    After(delay, [=] { star->SetTargetProgress(progress, duration); });
}

void StarControllerUI::HandleStarEarned() {
    PlayWithChildren(*confettiSidesParticleEffect);
    PlayWithChildren(*confettiTopParticleEffect);
    GameManager::Instance->AudioManager->PlayConfettiCannon();
    GameManager::Instance->AudioManager->PlayStarEarned();
    GameManager::Instance->HapticsManager->TriggerStarEarned();
}

void StarControllerUI::HandleScoreAnimationEnded() {
    // A partly filled star stays enlarged after its fill, so it is shrunk here. Completed stars
    // return to normal size by themselves.
    if (_currentStar) _currentStar->HighlightOffNotCompleted();
    for (const Ref<StarRatingUI>& star : Stars()) star->ToggleParticleEffect(false);
}

}  // namespace Velquor
