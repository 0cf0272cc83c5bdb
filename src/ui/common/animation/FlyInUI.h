#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Canvas;
class CanvasGroup;

/// Flies a panel out of a point of the screen while it grows and fades in, and back into that point. Every reference
/// is optional. The panel rests in the middle of `positionRefCanvas`, or in a parent that has the same origin.
class FlyInUI : public Component {
public:
    /// Both are raised when the animation starts.
    Event<> OnShow;
    Event<> OnHide;

    bool IsShown() const { return _isShown; }

    void AnimateIn(Vec2 flyInOriginScreenSpace, float delay = 0, bool startAtZeroAlpha = true);
    void AnimateIn(Vec2 flyInOriginScreenSpace, float alphaFadeDuration, float positionOffsetDuration,
                   bool startAtZeroAlpha, float delay = 0);
    void AnimateOut(float delay = 0) { AnimateOut(fadeTimeAlpha, fadeTimePosition, delay); }
    void AnimateOut(float alphaFadeDuration, float positionOffsetDuration, float delay = 0);
    void ShowInstant() { SwitchInstantly(true); }
    void HideInstant() { SwitchInstantly(false); }

private:
    struct Pose {
        Vec3 position;
        Vec3 scale;
    };

    void Describe(Fields& fields) override;
    void FirstFrame() override;

    void RecordRestingPose();
    void JoinFlightFrom(Vec2 screenPoint, float duration);
    void SwitchInstantly(bool on);
    void SwitchPanel(bool on);
    void SetShown(bool shown);

    Ref<Canvas> canvas;
    Ref<Canvas> positionRefCanvas;
    Ref<Object> container;
    Ref<CanvasGroup> alphaGroup;
    Ref<Object> rectTransform;
    float fadeTimeAlpha = 0.15f;
    float fadeTimePosition = 0.25f;
    float scaleTime = 0.25f;
    float targetFadeAlpha = 1;
    float startAtScale = 0;
    float animateOutTimeMultiplier = 0.75f;

    Sequence currentAnimationSequence;
    std::optional<Pose> _restingPose;
    std::optional<Vec3> _flyInOrigin;
    bool _isShown = false;
};

}  // namespace Velquor
