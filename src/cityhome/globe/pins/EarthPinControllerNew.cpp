#include "cityhome/globe/pins/EarthPinControllerNew.h"

#include "app/GameManager.h"
#include "cityhome/globe/CityDataContainer.h"
#include "cityhome/globe/pins/CityPinController.h"
#include "engine/core/Random.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"

namespace Velquor {
namespace {

constexpr float SHORTEST_PAUSE = 0.01f;
constexpr float LONGEST_PAUSE = 0.02f;

}  // namespace

VQ_REGISTER(EarthPinControllerNew);

void EarthPinControllerNew::Describe(Fields& fields) {
    VQ_REQUIRED(fields, earthCenter, cityPinTemplate, hometownLocations);
    VQ_FIELDS(fields, cityData);
    fields.SetMissingText("EarthPinController is missing needed references");
}

void EarthPinControllerNew::Created() {
    cityPinTemplate->Self()->SetActive(false);
}

Task<> EarthPinControllerNew::InitCityPins(std::vector<CityGameDto> cities) {
    for (const CityGameDto& city : cities) {
        co_await NextFrame();
        if (!HasCityPin(city.Id)) AddPin(city);
    }
}

void EarthPinControllerNew::AddPin(const CityGameDto& city) {
    const auto data = cityData->GetCityDataForCityKey(city.Key);
    if (!data) return Log::Warning("EarthPinController: No data for city {}", city.Name);

    const Ref<CityPinController> pin = Instantiate(cityPinTemplate, GetTransformForCityKey(city.Key));
    pin->Self()->SetLocalPosition(Vec3(0));
    pin->Initialize(earthCenter, city, data->countryFlag);
    Listen(pin->OnCityPinClicked, &EarthPinControllerNew::HandleCityPinClicked);
    pin->SetSelected(false);
    pin->AnimateOutInstant();
    pin->Self()->SetActive(true);
    _cityPins[city.Id] = pin;
}

Ref<Object> EarthPinControllerNew::GetTransformForCityKey(std::string_view cityKey) const {
    return hometownLocations->FindChild(cityKey);
}

void EarthPinControllerNew::HandleCityPinClicked(Ref<CityPinController> pin) {
    SelectCityPin(pin);
    OnCityPinSelected.Raise(pin);
}

void EarthPinControllerNew::SelectCityPin(Ref<CityPinController> pin) {
    if (pin == _selectedCityPin) return;
    GameManager::Instance->HapticsManager->TriggerCitySelection();
    GameManager::Instance->AudioManager->PlayButtonClickDefault();
    if (_selectedCityPin) _selectedCityPin->SetSelected(false);
    _selectedCityPin = pin;
    pin->SetSelected(true);
}

Ref<CityPinController> EarthPinControllerNew::SelectCityPinForCityId(int cityId) {
    if (!HasCityPin(cityId)) return {};
    SelectCityPin(GetCityPinForCityId(cityId));
    return _selectedCityPin;
}

void EarthPinControllerNew::DeselectAll() {
    for (const auto& [id, pin] : _cityPins) pin->SetSelected(false);
}

void EarthPinControllerNew::SetPinsActive(bool active) {
    for (const auto& [id, pin] : _cityPins) pin->Self()->SetActive(active);
}

void EarthPinControllerNew::AnimateAllIn() {
    for (const auto& [id, pin] : _cityPins) {
        if (!pin->IsShown()) pin->AnimateIn();
    }
}

Task<> EarthPinControllerNew::AnimateAllInWithRandomizedDelays() {
    for (const auto& [id, pin] : _cityPins) {
        if (pin->IsShown()) continue;
        pin->AnimateIn();
        co_await Seconds(Random::Range(SHORTEST_PAUSE, LONGEST_PAUSE));
    }
}

void EarthPinControllerNew::AnimateAllOutExcept(Ref<CityPinController> exception) {
    for (const auto& [id, pin] : _cityPins) {
        if (pin != exception && pin->IsShown()) pin->AnimateOut();
    }
}

}  // namespace Velquor
