/*
 * Declares a badge that a single call reveals, with the scales and times of its animation.
 */
#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// The badge for a personal best.
class NewHighscoreUI : public Component {
public:
    static constexpr float SCALE_INITIAL = 0.6f;
    static constexpr float SCALE_TARGET = 1.05f;
    static constexpr float SCALE_DEFAULT = 0.93f;
    static constexpr float SCALE_DURATION = 0.3f;
    static constexpr float FADE_DURATION = 0.15f;

    // The duration counts from the start of the animation, so below SCALE_DURATION the settling
    // would overlap the growing.
    void AnimateIn(float highlightDuration);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<Object> badge;
    Ref<CanvasGroup> alphaGroup;

    Sequence _animationSequence;
};

}  // namespace Velquor
