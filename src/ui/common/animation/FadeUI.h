#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Canvas;
class CanvasGroup;
class ResponsiveUIAdjuster;

/// Shows and hides a panel with a fade and a small slide. Every reference is optional.
///
/// Author a panel hidden (canvas off, container inactive): one that is not counts as shown only from its first frame.
/// A panel without a canvas never slides.
class FadeUI : public Component {
public:
    /// Both are raised when the animation starts.
    Event<> OnShow;
    Event<> OnHide;

    /// The state that the panel is in or on its way to.
    bool IsShown() const { return _isShown; }

    void AnimateIn(float delay = 0, bool startAtZeroAlpha = true);
    void AnimateIn(float alphaFadeDuration, float positionOffsetDuration, bool startAtZeroAlpha, float delay = 0);
    /// The panel stays interactable while it fades.
    void AnimateOut(float delay = 0);
    void AnimateOut(float alphaFadeDuration, float positionOffsetDuration, float delay = 0);
    /// These two leave the panel's position as it is.
    void ShowInstant();
    void HideInstant();
    void InvokeOnShowEvent() { OnShow.Raise(); }

    bool RunAction(std::string_view action, std::string_view value) override;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void RecordRestingPosition();
    Vec3 HiddenPosition() const;
    void JoinSlide(Vec3 to, float duration, Ease ease);
    void SwitchPanel(bool on);
    void SetShown(bool shown);

    Ref<Canvas> canvas;
    Ref<Object> container;
    Ref<CanvasGroup> alphaGroup;
    Ref<Object> rectTransform;
    Ref<ResponsiveUIAdjuster> responsiveUIAdjuster;
    float fadeTimeAlpha = 0.15f;
    float fadeTimePosition = 0.25f;
    float targetFadeAlpha = 1;
    float positionOffsetY = 8;
    float positionOffsetZ = 0;

    Sequence currentAnimationSequence;
    std::optional<Vec3> _originalLocalPosition;
    bool _isShown = false;
};

}  // namespace Velquor
