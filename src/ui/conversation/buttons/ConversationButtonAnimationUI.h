#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// Pops a small button in and shrinks it away. It starts hidden.
class ConversationButtonAnimationUI : public Component {
public:
    void AnimateIn();
    void AnimateOut();
    void ShowInstant() { SetShownInstant(true); }
    void HideInstant() { SetShownInstant(false); }

private:
    void Describe(Fields& fields) override;
    void Created() override { HideInstant(); }

    void SetShownInstant(bool shown);
    void Stop();

    Ref<Object> targetTransform;
    Ref<CanvasGroup> alphaGroup;

    std::optional<Vec3> _restingScale;
    Tween _fade;
    Tween _scale;
};

}  // namespace Velquor
