#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TextField;

/// The score, which counts up.
class TotalScoreUI : public Component {
public:
    static constexpr float SCALE_TARGET = 1.1f;
    static constexpr float SCALE_DEFAULT = 1;
    static constexpr float SCALE_DURATION = 0.3f;
    static constexpr float SOUND_DELAY = 0.2f;

    /// At the start of a step, with its base score and duration.
    Event<int, float> OnAnimateToBaseScore;
    Event<int> OnScoreUpdated;

    /// Counts on from the value reached. The base score is only announced.
    void AnimateToScore(int baseScore, int scoreWithModifiers, float duration, bool scaleUp);

private:
    void Describe(Fields& fields) override;
    void Created() override { SetScoreText(0); }
    void Count(int score);
    void SetScoreText(int score);

    Ref<Object> scoreTransform;
    Ref<TextField> scoreText;
    Ref<TextField> scoreTextShadow;

    Sequence _animationSequence;
    int _scoreAnimationCounter = 1;
};

}  // namespace Velquor
