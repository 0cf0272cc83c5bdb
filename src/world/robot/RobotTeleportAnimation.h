#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class Image;

/// The beam of light in which the robot comes and goes. It hides the robot until the first beam-in.
class RobotTeleportAnimation : public Component {
public:
    void AnimateIn();
    /// The robot shrinks to nothing, but stays active.
    void AnimateOut();

private:
    struct Glow {
        Ref<Image> image;
        Ref<CanvasGroup> alphaGroup;
    };

    void Describe(Fields& fields) override;
    void Created() override;

    static Glow GlowOf(Ref<Object> object);
    static void Ignite(const Glow& glow);
    void FadeOut(const Glow& glow, float duration);
    Tween AnimateWidth(Ref<Object> object, float scaleX, float duration, Ease easing);
    void FlashBeam(float fadeSeconds, float widenSeconds, Ease widening);
    Tween FlashCircle();
    void UnfoldRobot();

    Ref<Object> robot;
    Ref<Object> beam;
    Ref<Object> circle;

    Glow _beam;
    Glow _circle;
    float _defaultRobotScaleX = 1;
    float _beamWidth = 0;
};

}  // namespace Velquor
