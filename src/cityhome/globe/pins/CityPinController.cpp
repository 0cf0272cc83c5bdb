/*
 * Joins a marker and a label into one pin, passing selection, showing and hiding on to both. A
 * click on either part comes out as one event that carries the pin, and `_isShown` decides whether
 * it counts.
 */
#include "cityhome/globe/pins/CityPinController.h"

#include "cityhome/globe/pins/CityPinLabel.h"
#include "cityhome/globe/pins/CityPinMarker.h"

namespace Velquor {

VQ_REGISTER(CityPinController);

void CityPinController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, marker, label);
}

void CityPinController::Created() {
    Listen(marker->OnMarkerClicked, &CityPinController::HandleClick);
    Listen(label->OnLabelClicked, &CityPinController::HandleClick);
}

void CityPinController::Initialize(Ref<Object> earthCenter, const CityGameDto& city, Sprite flag) {
    _cityDto = city;
    // The label gets this pin's own object as the city's place, and works out its height from that
    // and the globe's centre.
    label->Initialize(earthCenter, Self(), city.Name, flag);
    marker->Initialize();
}

Ref<Object> CityPinController::GetCityTransform() const {
    return marker->Self();
}

void CityPinController::SetSelected(bool selected) {
    _isSelected = selected;
    marker->SetSelected(selected);
    label->SetSelected(selected);
}

void CityPinController::AnimateIn() {
    _isShown = true;
    label->AnimateIn(0);
    marker->AnimateIn(0);
}

void CityPinController::AnimateOut() {
    label->AnimateOut();
    marker->AnimateOut();
    _isShown = false;
}

void CityPinController::AnimateOutInstant() {
    label->AnimateOutInstant();
    marker->AnimateOutInstant();
    _isShown = false;
}

void CityPinController::HandleClick() {
    // Clicks that arrive while the parts are still shrinking are dropped here.
    if (_isShown) OnCityPinClicked.Raise(this);
}

}  // namespace Velquor
