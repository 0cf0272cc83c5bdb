#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class ProgressBarFillImageUI;
class TextField;

/// One rating as a whole percentage over a bar. It looks as if it were loading until it is revealed.
class RatingUI : public Component {
public:
    static constexpr float SCALE_INITIAL = 0.9f;
    static constexpr float SCALE_TARGET = 1.1f;
    static constexpr float SCALE_DEFAULT = 1;
    static constexpr float SCALE_DURATION = 0.3f;
    static constexpr float ALPHA_INITAL = 0.9f;
    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float FADE_DELAY = 0.1f;

    void AnimateInLoading();
    /// The rating is a fraction.
    void AnimateIn(float rating, float highlightDuration);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void ShowLook(bool isLoading);
    Tween ScaleTo(float scale, Ease ease);

    Ref<CanvasGroup> ratingGroup;
    Ref<Object> ratingTransform;
    Ref<TextField> ratingText;
    Ref<Object> ratingWrapperContent;
    Ref<Object> ratingWrapperLoading;
    Ref<ProgressBarFillImageUI> ratingVisualization;

    Sequence _animationSequence;
};

}  // namespace Velquor
