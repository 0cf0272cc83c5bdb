/*
 * Counts the displayed score up to a new total and tells listeners both the base score of the step
 * and each new value shown. The counter keeps the value reached, so a later call goes on from
 * there even if it interrupts a count.
 */
#include "progression/summary/score/TotalScoreUI.h"

#include "app/GameManager.h"
#include "engine/text/TextField.h"
#include "services/audio/AudioManager.h"

namespace Velquor {

VQ_REGISTER(TotalScoreUI);

void TotalScoreUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, scoreTransform, scoreText, scoreTextShadow);
}

void TotalScoreUI::AnimateToScore(int baseScore, int scoreWithModifiers, float duration, bool scaleUp) {
    OnAnimateToBaseScore.Raise(baseScore, duration);
    // Created shows 0 while the counter starts at 1, and Count skips a value equal to the counter,
    // so the text is aligned here.
    SetScoreText(_scoreAnimationCounter);
    After(SOUND_DELAY, [] { GameManager::Instance->AudioManager->PlayScoreIncrease(); });

    _animationSequence.Kill();
    const Tween count =
        AnimateValue(_scoreAnimationCounter, scoreWithModifiers, duration, [this](int score) { Count(score); });
    _animationSequence = NewSequence().Append(count.SetEase(Ease::OutCubic));
    if (!scaleUp) return;
    // The growth runs alongside the count; the shrinking follows when the count is over, from 1.4
    // s to 1.7 s for a count of 1.4 s.
    _animationSequence
        .Join(Animate(scoreTransform, Prop::Scale, Vec3(SCALE_TARGET), SCALE_DURATION).SetEase(Ease::OutCubic))
        .Append(Animate(scoreTransform, Prop::Scale, Vec3(SCALE_DEFAULT), SCALE_DURATION).SetEase(Ease::InCubic));
}

void TotalScoreUI::Count(int score) {
    // Frames that land on the same whole number neither rewrite the text nor raise the event.
    if (std::exchange(_scoreAnimationCounter, score) == score) return;
    SetScoreText(score);
    OnScoreUpdated.Raise(score);
}

void TotalScoreUI::SetScoreText(int score) {
    scoreText->SetText(std::to_string(score));
    scoreTextShadow->SetText(std::to_string(score));
}

}  // namespace Velquor
