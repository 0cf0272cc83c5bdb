#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

class ButtonUI;
class Canvas;
class CanvasGroup;
class Image;
class TextField;

/// A pin's flag and name. As the globe is zoomed in, the label gets smaller and comes closer to the ground.
class CityPinLabel : public Component {
public:
    VQ_MEMBER_ENUM(State, Icon, Extended);

    Event<Ref<CityPinLabel>> OnLabelClicked;

    void Initialize(Ref<Object> earthTransform, Ref<Object> cityTransform, const std::string& cityName, Sprite flag);
    void SetState(State state);
    void SetSelected(bool selected);

    void AnimateIn(float delay);
    void AnimateOut();
    void AnimateOutInstant();

    float GetTargetScale(float zoomFraction) const;

    /// The look that shows, on the screen, whether or not it is placed.
    Rect ScreenRect() const;
    /// A label that is not placed fades away and takes no taps, so that it neither covers another nor stands on a
    /// part of the globe that is turned away. This is apart from its own show and hide.
    void SetPlaced(bool placed);
    bool IsPlaced() const { return _isPlaced; }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void LateUpdate() override;

    void HandleEarthScaleChanged(float zoomFraction);
    void UpdatePosition(float zoomFraction);
    void UpdateScale();

    Ref<Object> labelIcon;
    Ref<Object> labelIconDefault;
    Ref<Object> labelIconSelected;
    Ref<Object> labelExtended;
    Ref<Object> labelExtendedDefault;
    Ref<Object> labelExtendedSelected;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> alphaGroup;
    Ref<CanvasGroup> placementGroup;
    Ref<Object> scaleTransform;
    Ref<TextField> textDefault;
    Ref<TextField> textSelected;
    Ref<Image> iconDefault;
    Ref<Image> iconSelected;
    Ref<Image> iconExtendedDefault;
    Ref<Image> iconExtendedSelected;
    Ref<ButtonUI> buttonIcon;
    Ref<ButtonUI> buttonExtended;
    float initialScaleAbsolute = 12;
    /// Each minimum holds at full zoom.
    float scaleMin = 0.8f;
    float scaleMax = 3;
    float scaleFactorSelected = 1.2f;
    /// From the globe's centre, in distances of the pin.
    float distanceMin = 1.1f;
    float distanceMax = 1.3f;

    /// From the end of `AnimateIn`, which until then has the scale to itself.
    bool _isShown = false;
    bool _isSelected = false;
    bool _isPlaced = true;
    Ref<Object> _earthTransform;
    Ref<Object> _cityPinTransform;
    float _lastEarthScaleFraction = 1;
    Sequence _sequence;
};

}  // namespace Velquor
