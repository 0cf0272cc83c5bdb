#pragma once

#include "app/managers/VrManager.h"
#include "ui/conversation/ConversationFollower.h"

namespace Velquor {

class Canvas;
class FadeUI;

/// A small sign that grows out of one of a headset's controllers. It starts hidden.
class HandIndicator : public ConversationFollower {
protected:
    void Describe(Fields& fields) override;
    void Created() override;

    /// False when it is shown already, or hidden already.
    bool Show();
    bool Hide();

    VrManager::Hand belongsToHand{};

    bool _isShown = false;

private:
    void Move(Vec3 position, Vec3 scale, Ease ease);

    Ref<Canvas> canvas;
    Ref<FadeUI> canvasFadeUi;
    Ref<Object> moveTransform;
    Ref<Object> originTransform;
    float moveAnimationDuration = 0.2f;
    float scaleAnimationDuration = 0.2f;

    Vec3 _targetLocalPosition;
    Vec3 _targetLocalScale;
    Sequence _motion;
};

}  // namespace Velquor
