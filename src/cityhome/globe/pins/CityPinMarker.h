#pragma once

#include "engine/Engine.h"
#include "engine/input/PointerEvents.h"

namespace Velquor {

/// Reports the clicks on its object's collider.
class CityPinMarkerClickDetector : public Component, public ClickListener {
public:
    Event<> OnClick;

    void PointerClicked(const PointerEvent& event) override { OnClick.Raise(); }
};

/// The dot on the ground where a city is, with a highlight while it is selected.
class CityPinMarker : public Component {
public:
    Event<Ref<CityPinMarker>> OnMarkerClicked;

    void Initialize();
    void SetSelected(bool selected);

    void AnimateIn(float delay);
    void AnimateOut();
    void AnimateOutInstant();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void ShowSelectionPin();
    void HideSelectionPin();
    void AnimateHighlight(Vec3 scale, float lightIntensity, Ease ease);

    Ref<CityPinMarkerClickDetector> clickDetector;
    Ref<Object> selectionMarker;
    float selectionMarkerFadeDuration = 0.4f;

    Vec3 _initialScale{1};
    Vec3 _initialSelectionMarkerScale{1};
    Sequence _selectionMarkerSequence;
    Tween _animateInOutSequence;
};

}  // namespace Velquor
