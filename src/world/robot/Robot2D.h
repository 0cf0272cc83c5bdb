#pragma once

// The robot as a flat picture, for screens. The template robot/Picture has all three components.

#include "engine/Engine.h"

namespace Velquor {

/// Marks such a picture.
class Robot2D : public Component {};

/// Swaps two pictures for a blink, now and then.
class RobotBlinkingAnimation2D : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override { SetEyesClosed(false); }
    void FirstFrame() override { KeepBlinking(); }

    Task<> KeepBlinking();
    void SetEyesClosed(bool closed);

    Ref<Object> eyesDefault;
    Ref<Object> eyesClosed;
    float minTimeBetweenBlinks = 3;
    float maxTimeBetweenBlinks = 6;
    float minBlinkDuration = 0.08f;
    float maxBlinkDuration = 0.12f;
};

/// Lets its object sink and rise again, for ever.
class RobotHoverAnimation : public Component {
private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, hoverDistance, hoverSpeed, animationEase); }
    void FirstFrame() override;

    float hoverDistance = 0.02f;
    /// The seconds that one way takes.
    float hoverSpeed = 1;
    Ease animationEase = Ease::InOutQuad;
};

}  // namespace Velquor
