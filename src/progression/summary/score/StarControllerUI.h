#pragma once

#include "engine/Engine.h"
#include "records/session/Session.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class SessionSummaryHeaderUI;
class StarRatingUI;
class TotalScoreUI;
class UiParticles;

/// Fills the three stars one after another while the score counts up. Each fills between two of the backend's
/// thresholds, which know nothing of the streak and difficulty bonuses.
class StarControllerUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void HandleShowSessionSummary(const SessionGameDto& session, const FinishSessionResponseDto& results);
    void HandleAnimateToBaseScore(int score, float duration);
    void HandleScoreAnimationEnded();
    void HandleStarEarned();
    void SetStarProgress(float progress1, float progress2, float progress3, float duration);
    void SetTargetProgressDelayed(Ref<StarRatingUI> star, float progress, float delay, float duration);
    std::array<Ref<StarRatingUI>, 3> Stars() const { return {star1, star2, star3}; }

    Ref<StarRatingUI> star1;
    Ref<StarRatingUI> star2;
    Ref<StarRatingUI> star3;
    Ref<UiParticles> confettiTopParticleEffect;
    Ref<UiParticles> confettiSidesParticleEffect;
    Ref<TotalScoreUI> scoreUI;
    Ref<SessionSummaryHeaderUI> sessionSummaryHeader;

    StarRatingDto _starRating;
    /// The first that is not full.
    Ref<StarRatingUI> _currentStar;
};

}  // namespace Velquor
