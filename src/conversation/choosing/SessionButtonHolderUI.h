#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// Lifts a button from the screen's lower edge to its authored place, and lowers it again. It starts hidden, and takes
/// no taps while it is hidden.
class SessionButtonHolderUI : public Component {
protected:
    void Describe(Fields& fields) override;
    void Created() override;

    void Rise();
    void Sink();

    Ref<Object> rectTransform;

private:
    void MoveTo(bool isShown, float y, float slideSeconds, float fadeSeconds);

    Ref<CanvasGroup> alphaGroup;

    Sequence _animationSequence;
    float _restingY = 0;
};

}  // namespace Velquor
