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
    void Update() override { FitToScreen(); }

    /// Moves and stretches the prompt for a tall screen, or back.
    void FitToScreen();
    Vec3 FoldedScale() const;
    void Play(const Tween& scaling, float alpha);

    Ref<Object> rectTransform;
    Ref<CanvasGroup> alphaGroup;
    Ref<TextField> label;
    float screenTallExtraY = -35;
    float screenTallExtraHeight = 25;

    Sequence _animationSequence;
    Vec3 _initialScale{1};
    /// Its place and height on other screens.
    float _y = 0;
    float _height = 0;
    std::optional<bool> _fitsTallScreen;
};

}  // namespace Velquor
