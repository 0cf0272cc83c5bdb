#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class TextField;

/// The line that says what there is to choose.
class SessionPromptUI : public Component {
public:
    void AnimateIn();
    void AnimateOut();
    Ref<Object> GetRectTransform() const { return rectTransform; }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Vec3 FoldedScale() const;
    void Play(const Tween& scaling, float alpha);

    Ref<Object> rectTransform;
    Ref<CanvasGroup> alphaGroup;
    Ref<TextField> label;
    float screenTallExtraY = -35;
    float screenTallExtraHeight = 25;

    Sequence _animationSequence;
    Vec3 _initialScale{1};
};

}  // namespace Velquor
