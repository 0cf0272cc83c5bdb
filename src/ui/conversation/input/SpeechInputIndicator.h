#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// A target that the finger can slide onto from the talk button. It starts hidden.
class SpeechInputIndicator : public Component {
public:
    bool IsShown() const { return _isShown; }

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void HighlightOn() = 0;
    virtual void HighlightOff() = 0;

protected:
    static constexpr float DURATION = 0.25f;

    void FadeTo(float alpha, float delay = 0);
    void ScaleTo(float scale, Ease ease, float delay = 0);

    Ref<CanvasGroup> alphaGroup;

    Tween _fade;
    Tween _scale;
    bool _isShown = false;
};

}  // namespace Velquor
