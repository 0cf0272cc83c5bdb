#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "records/city/City.h"

namespace Velquor {

class CityPinLabel;
class CityPinMarker;

/// A city on the globe: a marker on the ground, and a label that floats above it.
class CityPinController : public Component {
public:
    /// Only while the pin is shown.
    Event<Ref<CityPinController>> OnCityPinClicked;

    void Initialize(Ref<Object> earthCenter, const CityGameDto& city, Sprite flag);

    const CityGameDto& GetCityDto() const { return _cityDto; }
    /// The point that the globe turns towards the camera.
    Ref<Object> GetCityTransform() const;
    Ref<CityPinLabel> GetLabel() const { return label; }
    /// From the start of `AnimateIn` to the start of a hide.
    bool IsShown() const { return _isShown; }
    bool IsSelected() const { return _isSelected; }

    void SetSelected(bool selected);
    void AnimateIn();
    void AnimateOut();
    void AnimateOutInstant();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleClick();

    Ref<CityPinMarker> marker;
    Ref<CityPinLabel> label;

    CityGameDto _cityDto;
    bool _isShown = false;
    bool _isSelected = false;
};

}  // namespace Velquor
