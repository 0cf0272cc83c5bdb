#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// The badge of a completed mission, which takes the place of the goal's flag. It starts hidden.
class ObjectiveCompletedEffectUI : public Component {
public:
    void AnimateIn();
    void ShowInstant();
    void HideInstant();

private:
    void Describe(Fields& fields) override;
    void Created() override { wrapper->SetActive(false); }

    Ref<CanvasGroup> alphaGroup;
    Ref<Object> wrapper;
    Ref<CanvasGroup> flagContainerCanvasGroup;
    float fadeDuration = 0.4f;
    float scaleDuration = 0.8f;
    float startScale = 0.2f;
    float endScale = 1;

    Sequence _animation;
    bool _isShown = false;
};

}  // namespace Velquor
