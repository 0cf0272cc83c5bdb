#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class TextField;

/// The hint that it is time to say goodbye. It starts hidden.
class MissionGoodbyeTextAnimationUI : public Component {
public:
    void AnimateIn(float duration);
    void ShowInstant();
    void HideInstant();

private:
    void Describe(Fields& fields) override;
    void Created() override { HideInstant(); }

    Ref<TextField> text;
    Ref<CanvasGroup> alphaGroup;
};

}  // namespace Velquor
