#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// A panel that slides down from the top of the screen, clear of a notch. It starts hidden.
class SessionHeaderUI : public Component {
public:
    void AnimateIn();
    void AnimateOut();

protected:
    void Describe(Fields& fields) override;

private:
    void Created() override;

    float HiddenY() const { return rectTransform->SizeDelta().y / 3; }
    void MoveTo(float y, float slideSeconds, float alpha, float fadeSeconds);

    Ref<Object> rectTransform;
    Ref<Object> contentWrapperTransform;
    Ref<CanvasGroup> alphaGroup;

    Sequence _animationSequence;
};

}  // namespace Velquor
