#pragma once

#include "engine/Engine.h"
#include "records/city/City.h"

namespace Velquor {

class CityDataContainer;
class CityPinController;

/// The globe's pins, one for each city, of which one at a time is selected. A pin stands on the child of
/// `hometownLocations` that is named by its city's key, since the name is in the learner's language.
class EarthPinControllerNew : public Component {
public:
    /// For a tap on a pin only, also on the selected one.
    Event<Ref<CityPinController>> OnCityPinSelected;

    /// Makes the pins that are missing, one in each frame. They start hidden.
    Task<> InitCityPins(std::vector<CityGameDto> cities);

    bool HasCityPin(int cityId) const { return _cityPins.contains(cityId); }
    /// Throws when the city has no pin.
    Ref<CityPinController> GetCityPinForCityId(int cityId) const { return _cityPins.at(cityId); }
    Ref<Object> GetTransformForCityKey(std::string_view cityKey) const;

    void SelectCityPin(Ref<CityPinController> pin);
    /// Gives the pin, or none when the city has none.
    Ref<CityPinController> SelectCityPinForCityId(int cityId);
    void DeselectAll();

    void ShowCityPins() { SetPinsActive(true); }
    void HideCityPins() { SetPinsActive(false); }
    void AnimateAllIn();
    Task<> AnimateAllInWithRandomizedDelays();
    void AnimateAllOutExcept(Ref<CityPinController> exception);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void LateUpdate() override;

    void AddPin(const CityGameDto& city);
    void HandleCityPinClicked(Ref<CityPinController> pin);
    void SetPinsActive(bool active);
    /// Places the labels of the shown pins, the selected one first: a label stands only where its city faces the
    /// camera, and only where it covers no label placed before it.
    void PlaceLabels();
    /// 1 where the ground under the pin faces the camera, 0 on the globe's edge, below 0 beyond it.
    float Facing(const CityPinController& pin, Vec3 camera) const;

    Ref<Object> earthCenter;
    Ref<CityPinController> cityPinTemplate;
    Ref<Object> hometownLocations;
    Ref<CityDataContainer> cityData;

    Ref<CityPinController> _selectedCityPin;
    std::map<int, Ref<CityPinController>> _cityPins;
};

}  // namespace Velquor
